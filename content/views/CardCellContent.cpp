/*
 * Makes the row templates of the gallery and summon lists. A template's build function puts a
 * CardCellView on the row's root and fills its two views with cards. Both kinds of card share
 * BuildCard, which lays out frame, avatar, name and stats from a CardPlaces table; the gallery
 * then adds its lock and frame sprites, the summon its buy button and tag.
 */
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

constexpr Vector2 kCardSize{440, 560};
// Half the distance between the two card centres: with cards 440 wide, the inner edges lie at -16
// and 16, a gap of 32.
constexpr float kCardX = 236;

// Where each kind of card holds its pieces, from the card's centre.
struct CardPlaces {
  const char* frame;
  Vector2 avatar;
  float nameY, nameHeight;
  int nameFont;
  float statsY, statsHeight;
  int statsFont;
};
// The summon's name and stats sit higher and are smaller to make room for the buy button: its
// stats end at -137 - 21 = -158, and the button's top is at -218 + 52 = -166.
constexpr CardPlaces kGallery{"Cards/card_frame", {0, 80}, -143, 62, 32, -210, 56, 30};
constexpr CardPlaces kSummon{"Cards/card_frame_summon", {0, 102}, -85, 50, 30, -137, 42, 26};

// Attack and hit points, each a number after its icon, in ink on the plate
// that the frame draws.
engine::GameObject* BuildStats(engine::GameObject& card, const CardPlaces& at, CardItemView& view) {
  engine::GameObject& stats = Box(card, "Stats", {0.5f, 0.5f}, {0, at.statsY}, {360, at.statsHeight})->gameObject();
  Picture(stats, "AtkIcon", "Icons/attack", {-130, 0}, {64, 64});
  view.txt_Dame = Label(stats, "Atk", "", {-46, 0}, {100, at.statsHeight}, at.statsFont, INK, 0);
  Picture(stats, "HpIcon", "Icons/heart", {30, 0}, {64, 64});
  view.txt_Heart = Label(stats, "Hp", "", {119, 0}, {110, at.statsHeight}, at.statsFont, INK, 0);
  // Left alignment keeps a number beside its icon however many digits it has: the attack icon ends
  // at -98 and its text box starts at -96.
  view.txt_Dame->SetAlignment(engine::TextAnchor::MiddleLeft);
  view.txt_Heart->SetAlignment(engine::TextAnchor::MiddleLeft);
  return &stats;
}

// View must offer the avatar, name and stats fields set here, and be a CardItemView for
// BuildStats. The frame picture is itself the card, so the view and all the pieces live on or
// under it.
template <class View>
View* BuildCard(engine::GameObject& row, const char* name, float x, const CardPlaces& at) {
  engine::Image* frame = Picture(row, name, at.frame, {x, 0}, kCardSize);
  engine::GameObject& card = frame->gameObject();
  auto* view = card.AddComponent<View>();
  // A spot of no size marks the avatar's resting place, so the picture can be moved relative to it
  // without knowing which kind of card it is on.
  engine::GameObject& spot = Box(card, "AvatarSpot", {0.5f, 0.5f}, at.avatar, {0, 0})->gameObject();
  view->img_Avatar = Picture(spot, "Avatar", "", {0, 0}, {360, 360});
  view->txt_Name = Label(card, "Name", "", {0, at.nameY}, {360, at.nameHeight}, at.nameFont);
  view->obj_AreaDameHeartInfo = BuildStats(card, at, *view);
  return view;
}

CardItemView* BuildGalleryCard(engine::GameObject& row, const char* name, float x) {
  auto* view = BuildCard<CardItemView>(row, name, x, kGallery);
  engine::GameObject& card = view->gameObject();
  // The frame image is on the card's own object, where BuildCard put it; the view keeps it along
  // with the two sprites it can wear.
  view->img_Frame = card.GetComponent<engine::Image>();
  view->sp_FrameUnlocked = Art("Cards/card_frame");
  view->sp_FrameLocked = Art("Cards/card_frame_locked");
  // Added last, the lock would draw over the name and stats; index 1 moves it to just after
  // AvatarSpot.
  engine::Image* lock = Picture(card, "Lock", "Cards/lock", {0, 40}, {80, 96});
  lock->gameObject().SetSiblingIndex(1);  // over the avatar, under the name
  view->obj_Lock = &lock->gameObject();
  return view;
}

SummonItemView* BuildSummonCard(engine::GameObject& row, const char* name, float x) {
  auto* view = BuildCard<SummonItemView>(row, name, x, kSummon);
  engine::GameObject& card = view->gameObject();

  KIT::KitButton* buy = Button(card, "Buy", "Cards/button_gem_buy", {0, -218}, {300, 104});
  view->btn_buy = buy;
  engine::GameObject& price = Box(buy->gameObject(), "PriceRow", {0.5f, 0.5f}, {0, 6}, {260, 68})->gameObject();
  // The layout sets the places of price and gem, so both are created at {0, 0}. With control and
  // expansion off they keep their own sizes: at the initial widths, 60 + 8 + 48 = 116 units,
  // centred in the 260 of the row.
  auto* layout = price.AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 8;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  view->layoutGroup = layout;
  view->txt_price = Label(price, "Price", "", {0, 0}, {60, 68}, 38);
  Picture(price, "Gem", "Currency/gem_small", {0, 0}, {48, 48});

  // Reaches 10 units past the card's left and top edges: -160 - 70 = -230 against -220, and 252 +
  // 38 = 290 against 280.
  engine::Image* tag = Picture(card, "New", "Cards/tag_new", {-160, 252}, {140, 76});
  Label(tag->gameObject(), "Text", "NEW", {0, 3}, {96, 46}, 28);
  view->tagNewObj = &tag->gameObject();
  return view;
}

std::shared_ptr<const engine::Template> RowTemplate(const char* name, bool summon) {
  auto t = std::make_shared<engine::Template>();
  t->name = name;
  // Runs when a row is made, after this function has returned, so `summon` is captured by value.
  t->build = [summon](engine::GameObject& root) {
    engine::RectTransform::Of(root);
    auto* row = root.AddComponent<CardCellView>();
    if (summon) {
      row->view1 = BuildSummonCard(root, "Card1", -kCardX);
      row->view2 = BuildSummonCard(root, "Card2", kCardX);
    } else {
      row->view1 = BuildGalleryCard(root, "Card1", -kCardX);
      row->view2 = BuildGalleryCard(root, "Card2", kCardX);
    }
  };
  return t;
}

}  // namespace

std::shared_ptr<const engine::Template> GalleryRowTemplate() { return RowTemplate("CardCellView", false); }

std::shared_ptr<const engine::Template> SummonRowTemplate() { return RowTemplate("SummonCellView", true); }

}  // namespace Content
