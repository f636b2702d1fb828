#include "content/views/CardCellContent.h"

#include "content/popups/PopupParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "screens/views/CardCellView.h"
#include "screens/views/SummonItemView.h"

namespace Content {
namespace {

using namespace PopupParts;
using engine::Vector2;

constexpr Vector2 kCardSize{420, 560};
constexpr float kCardX = 215;
// Where the unlocked avatar stands in each kind of card.
constexpr Vector2 kGalleryAvatar{0, 40};
constexpr Vector2 kSummonAvatar{0, 62};

// Attack and hit points side by side, each a number after its icon.
engine::GameObject* BuildStats(engine::GameObject& card, float y, CardItemView& view) {
  engine::GameObject& stats = Picture(card, "Stats", "stats_plate", {0, y}, {364, 66})->gameObject();
  Picture(stats, "AtkIcon", "icon_sword", {-152, 0}, {52, 52});
  view.txt_Dame = Label(stats, "Atk", "", {-72, 0}, {120, 60}, 32);
  Picture(stats, "HpIcon", "icon_heart", {14, 0}, {52, 52});
  view.txt_Heart = Label(stats, "Hp", "", {110, 0}, {144, 60}, 32);
  return &stats;
}

template <class View>
View* BuildCard(engine::GameObject& row, const char* name, float x, Vector2 avatarAt, float statsY) {
  engine::Image* frame = Picture(row, name, "card_frame", {x, 0}, kCardSize);
  engine::GameObject& card = frame->gameObject();
  auto* view = card.AddComponent<View>();
  Picture(card, "Window", "card_window", {0, -24}, {384, 466});
  engine::Image* avatar = Picture(card, "Avatar", "", avatarAt, {260, 260});
  view->img_Avatar = avatar;
  view->txt_Name = Label(card, "Name", "", {0, 239}, {390, 62}, 40);
  view->obj_AreaDameHeartInfo = BuildStats(card, statsY, *view);
  return view;
}

SummonItemView* BuildSummonCard(engine::GameObject& row, const char* name, float x) {
  auto* view = BuildCard<SummonItemView>(row, name, x, kSummonAvatar, -118);
  engine::GameObject& card = view->gameObject();

  KIT::KitButton* buy = Button(card, "Buy", "button_green", {0, -212}, {300, 100});
  view->btn_buy = buy;
  engine::GameObject& price = Box(buy->gameObject(), "PriceRow", {0.5f, 0.5f}, {0, 4}, {260, 80})->gameObject();
  auto* layout = price.AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  view->layoutGroup = layout;
  view->txt_price = Label(price, "Price", "", {0, 0}, {80, 70}, 46);
  Picture(price, "Gem", "icon_gem", {0, 0}, {62, 62});

  // In the avatar's window, under the name band, clear of the name.
  engine::Image* tag = Picture(card, "New", "tag_new", {-124, 168}, {136, 70});
  Label(tag->gameObject(), "Text", "NEW", {0, 2}, {126, 56}, 34);
  view->tagNewObj = &tag->gameObject();
  return view;
}

std::shared_ptr<const engine::Template> RowTemplate(const char* name, bool summon) {
  auto t = std::make_shared<engine::Template>();
  t->name = name;
  t->build = [summon](engine::GameObject& root) {
    engine::RectTransform::Of(root);
    auto* row = root.AddComponent<CardCellView>();
    if (summon) {
      row->view1 = BuildSummonCard(root, "Card1", -kCardX);
      row->view2 = BuildSummonCard(root, "Card2", kCardX);
    } else {
      row->view1 = BuildCard<CardItemView>(root, "Card1", -kCardX, kGalleryAvatar, -200);
      row->view2 = BuildCard<CardItemView>(root, "Card2", kCardX, kGalleryAvatar, -200);
    }
  };
  return t;
}

}  // namespace

std::shared_ptr<const engine::Template> GalleryRowTemplate() { return RowTemplate("CardCellView", false); }

std::shared_ptr<const engine::Template> SummonRowTemplate() { return RowTemplate("SummonCellView", true); }

}  // namespace Content
