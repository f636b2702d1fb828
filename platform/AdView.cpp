/*
 * Draws a banner or medium rectangle and keeps it placed on the overlay's Views layer. Create
 * builds the child widgets once; after that the setters store a value and run Layout, except for
 * the background, which goes straight to the strip. Layout turns the rectangle from PlacedDp into
 * the view's own box and switches the strip and creative on or off. LateUpdate repeats it every
 * frame, so a changed safe area is followed without a call from outside.
 */
#include "platform/AdView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AdOverlay.h"
#include "platform/AdWidgets.h"
#include "platform/HouseAdArt.h"

namespace platform {
namespace {

using engine::Color;
using engine::FontStyle;
using engine::TextAnchor;
using ad_widgets::Hex;
using ad_widgets::Place;

const Color kInk = Hex(0x2b2233);
// Seconds for one full swell and shrink of the call to action.
constexpr float kPulsePeriod = 1.3f;
constexpr float kPi = 3.14159265f;

// A place in the creative by its top-left corner, y down, in dp.
Place At(float x, float y, float width, float height) { return {{0, 1}, {0, 1}, {x, -y}, {width, height}}; }
// Here x and y name the centre: CentredAt(280, 23, 64, 24) covers x 248 to 312 and y 11 to 35.
Place CentredAt(float x, float y, float width, float height) {
  return {{0, 1}, {0.5f, 0.5f}, {x, -y}, {width, height}};
}

void Mark(engine::GameObject* creative, Place place, int fontSize) {
  engine::Image* badge = ad_widgets::Picture("AdvertMark", creative, house_art::kBadge, place, Hex(0xffd34d));
  ad_widgets::Label("Text", &badge->gameObject(), house_art::kAdvertMark, fontSize, FontStyle::Bold, kInk,
                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, place.size});
}

}  // namespace

AdView* AdView::Create(AdFormat format, std::function<void()> onClicked) {
  engine::GameObject* object =
      &ad_widgets::Box(format == AdFormat::Banner ? "BannerAdView" : "MRecAdView", &AdOverlay::Views(), {})
           ->gameObject();
  auto* view = object->AddComponent<AdView>();
  // The format must be set before Build and Layout, which choose texts and size by it. The view
  // starts hidden, since loaded_ is still false.
  view->format_ = format;
  view->onClicked_ = std::move(onClicked);
  view->position_ = format == AdFormat::Banner ? AdViewPosition::BottomCenter : AdViewPosition::Centered;
  view->Build();
  view->Layout();
  return view;
}

void AdView::Build() {
  const HouseCreative& art = CreativeFor(format_);
  const bool banner = format_ == AdFormat::Banner;
  const engine::Vector2 size = banner ? kBannerSize : kMRecSize;
  // Lies behind the creative, clear until a background is set. It takes no pointer, so only the
  // creative is clickable: in an adaptive banner 400 dp wide, the 40 dp on either side of it are
  // not.
  strip_ = ad_widgets::Fill("Strip", &gameObject())->gameObject().AddComponent<engine::Image>();
  strip_->SetColor(Color::clear());
  strip_->SetRaycastTarget(false);
  creative_ = ad_widgets::Picture("Creative", &gameObject(), art.sprite,
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size}, Color::white(), true);
  creative_->gameObject().AddComponent<engine::Button>()->onClick.Add([this] { PressAdvert(); });
  engine::GameObject* c = &creative_->gameObject();
  if (banner) {
    ad_widgets::Label("Headline", c, art.headline, 15, FontStyle::Bold, Color::white(), At(56, 7, 170, 20),
                      TextAnchor::MiddleLeft);
    ad_widgets::Label("Tagline", c, art.tagline, 10, FontStyle::Bold, Hex(0xf1e6ff), At(56, 27, 170, 16),
                      TextAnchor::MiddleLeft);
    cta_ = ad_widgets::Label("CallToAction", c, art.callToAction, 14, FontStyle::Bold, kInk, CentredAt(280, 23, 64, 24));
    Mark(c, At(2, 2, 36, 12), 8);
  } else {
    // The shadow sits 1 dp right of the headline and 2 dp below it, and is made first so that the
    // headline covers it.
    ad_widgets::Label("HeadlineShadow", c, art.headline, 30, FontStyle::Bold, Hex(0x140c24, 0.55f),
                      CentredAt(151, 47, 290, 40));
    ad_widgets::Label("Headline", c, art.headline, 30, FontStyle::Bold, Color::white(), CentredAt(150, 45, 290, 40));
    ad_widgets::Label("Tagline", c, art.tagline, 13, FontStyle::Bold, Hex(0xf1e6ff), CentredAt(150, 75, 290, 20));
    cta_ = ad_widgets::Label("CallToAction", c, art.callToAction, 17, FontStyle::Bold, kInk, CentredAt(150, 219, 130, 30));
    Mark(c, At(8, 8, 48, 17), 11);
  }
}

void AdView::SetPosition(AdViewPosition position) {
  position_ = position;
  // The latest of SetPosition and SetOffset wins; this flag tells PlacedDp which one to use.
  custom_ = false;
  Layout();
}

void AdView::SetOffset(engine::Vector2 fromTopLeftDp) {
  offset_ = fromTopLeftDp;
  custom_ = true;
  Layout();
}

void AdView::SetAdaptive(bool adaptive) {
  adaptive_ = adaptive;
  Layout();
}

void AdView::SetBackground(Color color) { strip_->SetColor(color); }

void AdView::SetShown(bool shown) {
  shown_ = shown;
  Layout();
}

void AdView::SetLoaded(bool loaded) {
  loaded_ = loaded;
  Layout();
}

// In a safe area of 400 x 800 dp, a bottom banner lands at x (400 - 320) / 2 = 40 and y 800 - 50 =
// 750; an adaptive one at x 0 with width 400. A custom offset is returned as given, without
// clamping to the area. Medium rectangles ignore the adaptive flag.
engine::Rect AdView::PlacedDp() const {
  const engine::Rect area = engine::RectTransform::Of(AdOverlay::Views())->rect();
  const bool banner = format_ == AdFormat::Banner;
  const engine::Vector2 size = banner ? kBannerSize : kMRecSize;
  const float width = banner && adaptive_ ? area.width : size.x;
  const float height = size.y;
  if (custom_) return {offset_.x, offset_.y, width, height};
  const float x = (area.width - width) * 0.5f;
  switch (position_) {
    case AdViewPosition::TopCenter: return {x, 0, width, height};
    case AdViewPosition::Centered: return {x, (area.height - height) * 0.5f, width, height};
    case AdViewPosition::BottomCenter: return {x, area.height - height, width, height};
  }
  // Reached only when position_ holds none of the named values; it then counts as bottom centre.
  return {x, area.height - height, width, height};
}

engine::GameObject* AdView::Creative() const { return creative_ ? &creative_->gameObject() : nullptr; }

void AdView::PressAdvert() {
  // A press on a hidden view, or one without a handler, does nothing.
  if (Visible() && onClicked_) onClicked_();
}

void AdView::Layout() {
  const engine::Rect placed = PlacedDp();
  // y changes sign because PlacedDp counts downwards while anchored positions count upwards: 750
  // becomes -750.
  ad_widgets::Move(*engine::RectTransform::Of(gameObject()),
                   {{0, 1}, {0, 1}, {placed.x, -placed.y}, {placed.width, placed.height}});
  // The children are switched off and not the view's own object, which must stay active for
  // LateUpdate to go on running.
  strip_->gameObject().SetActive(Visible());
  creative_->gameObject().SetActive(Visible());
}

void AdView::LateUpdate() {
  Layout();
  if (!Visible()) return;
  // Swings between 0.94 and 1.06; a quarter period in, at 0.325 s, it peaks at 1.06. Unscaled time
  // keeps it moving while game time is stopped.
  const float pulse = 1 + 0.06f * std::sin(2 * kPi * engine::Time::unscaledTime() / kPulsePeriod);
  cta_->transform().SetLocalScale({pulse, pulse, 1});
}

}  // namespace platform
