#include "content/popups/CardListContent.h"

#include "content/views/CardCellContent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/CardListPopup.h"
#include "screens/views/MyCardsScroll.h"

namespace Content {
namespace {

using namespace PopupParts;
using engine::Vector2;

constexpr Vector2 kTabSize{320, 120};
constexpr float kTabX = 180;
constexpr float kTabY = -146;  // from the frame's top edge
// The list, from below the tabs to the cream panel's bottom edge.
constexpr float kListTop = -220;
constexpr float kListBottom = 50;
constexpr float kListWidth = 960;

// A tab: its grey face, and its coloured face (the chosen mark) over it,
// each with the label in its lettering area.
KIT::KitButton* BuildTab(engine::GameObject& panel, const char* name, const std::string& art, const char* text,
                         float x, engine::Ref<engine::GameObject>& mark) {
  KIT::KitButton* tab = Button(panel, name, "Cards/" + art + "_inactive", {x, kTabY}, kTabSize, WHITE, {0.5f, 1});
  Label(tab->gameObject(), "Text", text, {40, 2}, {200, 76}, 40);
  engine::Image* chosen = Picture(tab->gameObject(), "Chosen", "Cards/" + art + "_active", {0, 0}, kTabSize);
  Label(chosen->gameObject(), "Text", text, {40, 2}, {200, 76}, 40);
  mark = &chosen->gameObject();
  return tab;
}

}  // namespace

void BuildCardListBody(const PopupParts::Shell& shell, CardListPopup& popup,
                       std::shared_ptr<const engine::Template> rowTemplate) {
  engine::GameObject& panel = *shell.panel;
  popup.btn_Close = shell.close;
  popup.btn_Ranger = BuildTab(panel, "TabRanged", "tab_ranged", "Ranged", -kTabX, popup.obj_RangerActive);
  popup.btn_Melee = BuildTab(panel, "TabMelee", "tab_melee", "Melee", kTabX, popup.obj_MeleeActive);

  auto* area = Box(panel, "Scroll", {0.5f, 0.5f}, {0, 0}, {kListWidth, 0});
  area->SetAnchorMin({0.5f, 0});
  area->SetAnchorMax({0.5f, 1});
  area->SetSizeDelta({kListWidth, kListTop - kListBottom});
  area->SetAnchoredPosition({0, (kListTop + kListBottom) / 2});
  engine::GameObject& list = area->gameObject();
  // Unseen, it takes the drags that start between the cards.
  list.AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
  auto* scroller = list.AddComponent<engine::Scroller>();
  auto* cards = list.AddComponent<MyCardsScroll>();
  cards->height = static_cast<int>(CARD_ROW_HEIGHT);
  cards->scroller = scroller;
  cards->cellViewTemplate = std::move(rowTemplate);
  popup.scroll = cards;
}

}  // namespace Content
