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

constexpr Vector2 kTabSize{400, 112};
constexpr float kTabY = -205;
// The well of the list, below the tabs.
constexpr float kWellTop = -285;
constexpr float kWellBottom = 50;
constexpr float kWellWidth = 900;

// A tab: its dim face always, its bright face (the chosen mark) over it.
KIT::KitButton* BuildTab(engine::GameObject& panel, const char* name, const char* text, float x,
                         engine::Ref<engine::GameObject>& mark) {
  KIT::KitButton* tab = Button(panel, name, "tab_off", {x, kTabY}, kTabSize, WHITE, {0.5f, 1});
  Label(tab->gameObject(), "Text", text, {0, 4}, {360, 90}, 46, {0.86f, 0.83f, 0.95f, 1});
  engine::Image* on = Picture(tab->gameObject(), "Chosen", "tab_on", {0, 0}, kTabSize);
  Label(on->gameObject(), "Text", text, {0, 4}, {360, 90}, 48);
  mark = &on->gameObject();
  return tab;
}

}  // namespace

void BuildCardListBody(const PopupParts::Shell& shell, CardListPopup& popup,
                       std::shared_ptr<const engine::Template> rowTemplate) {
  engine::GameObject& panel = *shell.panel;
  popup.btn_Close = shell.close;
  popup.btn_Ranger = BuildTab(panel, "TabRanged", "RANGED", -210, popup.obj_RangerActive);
  popup.btn_Melee = BuildTab(panel, "TabMelee", "MELEE", 210, popup.obj_MeleeActive);

  auto* well = Box(panel, "Scroll", {0.5f, 0}, {0, 0}, {kWellWidth, 0});
  well->SetAnchorMin({0.5f, 0});
  well->SetAnchorMax({0.5f, 1});
  well->SetPivot({0.5f, 0.5f});
  well->SetSizeDelta({kWellWidth, kWellTop - kWellBottom});
  well->SetAnchoredPosition({0, (kWellTop + kWellBottom) / 2});
  engine::GameObject& list = well->gameObject();
  auto* back = list.AddComponent<engine::Image>();
  back->SetSprite(Art("list_well"));
  back->SetColor(WHITE);  // takes the drags between the cards
  auto* scroller = list.AddComponent<engine::Scroller>();
  scroller->paddingTop = 14;
  scroller->paddingBottom = 14;
  auto* cards = list.AddComponent<MyCardsScroll>();
  cards->height = static_cast<int>(CARD_ROW_HEIGHT);
  cards->scroller = scroller;
  cards->cellViewTemplate = std::move(rowTemplate);
  popup.scroll = cards;
}

}  // namespace Content
