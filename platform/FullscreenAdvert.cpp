/*
 * Shows one fullscreen advert, interstitial or rewarded, with its countdown and close button. Open
 * creates the object and runs Build, Layout and Animate once; after that Update repeats the last
 * two until the advert is closing. Build makes the elements with provisional sizes, Layout fits
 * them to the safe-area frame, and Animate derives all that moves from the real time since
 * opening. The advert does not grant the reward by itself: GrantReward has to be called, which
 * ends the countdown and brings up the close button. Closing completes closed_, the result a
 * waiter sees.
 */
#include "platform/FullscreenAdvert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
using ad_widgets::Hex;
using ad_widgets::Place;

constexpr float kBackdropAlpha = 0.94f;
// These are real seconds. The fade and the settling count from the opening, the pop from the
// moment the close button first shows.
constexpr float kFadeIn = 0.25f;
constexpr float kSettle = 0.35f;
constexpr float kPop = 0.2f;
constexpr float kPulsePeriod = 1.1f;
constexpr float kMargin = 12;     // dp
constexpr float kTopBar = 60;     // dp over the creative
constexpr float kControl = 44;    // dp, the countdown and the close button
constexpr float kStatusBar = 70;  // dp under a rewarded creative
constexpr float kPi = 3.14159265f;

const Color kInk = Hex(0x2b2233);

// Fast at first, then slowing: 0 gives 0, 0.5 gives 0.875 and 1 gives 1.
float EaseOutCubic(float x) { return 1 - std::pow(1 - x, 3.0f); }

// Runs from 0 to 1 but passes 1 on the way and comes back: 0.5 already gives about 1.09. Callers
// cap x at 1 so that the curve stops there.
float EaseOutBack(float x) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  return 1 + c3 * std::pow(x - 1, 3.0f) + c1 * std::pow(x - 1, 2.0f);
}

engine::RectTransform& RectOf(const engine::Component& c) { return *engine::RectTransform::Of(c.gameObject()); }

// A line of text of the creative with a soft shadow under it (the sibling
// before it, named after it); Layout places both.
void ShadowedLabel(const std::string& name, engine::GameObject* card, const char* text, Color color) {
  ad_widgets::Label(name + "Shadow", card, text, 10, FontStyle::Bold, Hex(0x140c24, 0.55f), {});
  ad_widgets::Label(name, card, text, 10, FontStyle::Bold, color, {});
}

}  // namespace

FullscreenAdvert* FullscreenAdvert::Open(const Setup& setup, std::function<void()> onClicked) {
  engine::GameObject* object = &ad_widgets::Fill("FullscreenAdvert", &AdOverlay::Fullscreen())->gameObject();
  auto* advert = object->AddComponent<FullscreenAdvert>();
  // Setup and opening time have to be in place first: Build and Layout choose by the format, and
  // Animate measures from openedAt_. Running Layout and Animate here places the advert before its
  // first Update.
  advert->setup_ = setup;
  advert->onClicked_ = std::move(onClicked);
  advert->openedAt_ = engine::Time::realtimeSinceStartup();
  advert->Build();
  advert->Layout();
  advert->Animate();
  return advert;
}

void FullscreenAdvert::Build() {
  const HouseCreative& creative = CreativeFor(setup_.format);
  engine::GameObject* root = &gameObject();

  // Over the whole screen, notch included; it takes the touches meant for
  // what lies under the advert.
  backdrop_ = ad_widgets::Fill("Backdrop", root)->gameObject().AddComponent<engine::Image>();
  // Starts fully transparent; Animate raises the alpha.
  backdrop_->SetColor(Hex(0x0c0818, 0));
  frame_ = AdOverlay::MakeSafeAreaFrame("Frame", root);
  engine::GameObject* frame = frame_.get();

  // The empty place and the font size of 10 in the labels below are provisional; Layout sets the
  // real ones from the frame.
  card_ = ad_widgets::Picture("Creative", frame, creative.sprite, {}, Color::white(), true);
  card_->gameObject().AddComponent<engine::Button>()->onClick.Add([this] { PressAdvert(); });
  engine::GameObject* card = &card_->gameObject();
  ShadowedLabel("Headline", card, creative.headline, Color::white());
  ShadowedLabel("Tagline", card, creative.tagline, Color::white());
  cta_ = ad_widgets::Label("CallToAction", card, creative.callToAction, 10, FontStyle::Bold, kInk, {});

  // The mark, top left.
  engine::Image* badge = ad_widgets::Picture("AdvertMark", frame, house_art::kBadge,
                                             {{0, 1}, {0, 1}, {kMargin, -kMargin - 8}, {70, 26}}, Hex(0xffd34d));
  ad_widgets::Label("Text", &badge->gameObject(), house_art::kAdvertMark, 13, FontStyle::Bold, kInk,
                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {70, 26}});

  // The countdown, top right: a dark disc, a ring that empties, the seconds.
  countdown_ = &ad_widgets::Box("Countdown", frame,
                                {{1, 1}, {1, 1}, {-kMargin, -kMargin}, {kControl, kControl}})->gameObject();
  engine::GameObject* countdown = countdown_.get();
  ad_widgets::Picture("Disc", countdown, house_art::kDisc, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kControl, kControl}},
                      Hex(0x1b1526, 0.85f));
  ring_ = ad_widgets::Picture("Ring", countdown, house_art::kRing,
                              {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kControl - 4, kControl - 4}}, Hex(0xffd34d));
  // A filled image draws only the part given by its fill amount, which Animate lowers from 1
  // towards 0 as the seconds run out.
  ring_->SetType(engine::Image::Type::Filled);
  ring_->SetFillMethod(engine::Image::FillMethod::Radial360);
  ring_->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
  ring_->SetFillClockwise(false);
  seconds_ = ad_widgets::Label("Seconds", countdown, "", 17, FontStyle::Bold, Color::white(),
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kControl, kControl}});

  // The close button: where the countdown stands for an interstitial, left
  // of it for a rewarded advert.
  const float closeX = setup_.format == AdFormat::Rewarded ? -kMargin - kControl - 10 : -kMargin;
  // For a rewarded advert the offset is -12 - 44 - 10 = -66. The countdown takes the strip from 12
  // to 56 dp off the right edge, so the button stands 10 dp to its left and both can show
  // together.
  close_ = ad_widgets::Picture("Close", frame, house_art::kClose,
                               {{1, 1}, {1, 1}, {closeX, -kMargin}, {kControl, kControl}}, Color::white(), true);
  close_->gameObject().AddComponent<engine::Button>()->onClick.Add([this] { PressClose(); });
  close_->gameObject().SetActive(false);

  // For other formats status_, progress_ and statusLine_ stay unset; later code tests statusLine_
  // before it uses the group.
  if (setup_.format == AdFormat::Rewarded) {
    status_ = &ad_widgets::Box("Status", frame, {{0.5f, 0}, {0.5f, 0}, {0, kMargin + 4}, {300, 46}})->gameObject();
    engine::GameObject* status = status_.get();
    ad_widgets::Picture("Back", status, house_art::kBadge, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 46}},
                        Hex(0x1b1526, 0.9f));
    ad_widgets::Picture("Track", status, house_art::kBadge, {{0.5f, 0}, {0.5f, 0}, {0, 7}, {270, 8}},
                        Hex(0xffffff, 0.18f));
    progress_ = ad_widgets::Picture("Progress", status, house_art::kBadge, {{0.5f, 0}, {0.5f, 0}, {0, 7}, {270, 8}},
                                    Hex(0xffd34d));
    progress_->SetType(engine::Image::Type::Filled);
    progress_->SetFillMethod(engine::Image::FillMethod::Horizontal);
    statusLine_ = ad_widgets::Label("Line", status, "", 15, FontStyle::Bold, Color::white(),
                                    {{0.5f, 1}, {0.5f, 1}, {0, -4}, {300, 26}});
  }
}

void FullscreenAdvert::Layout() {
  engine::RectTransform& frame = *engine::RectTransform::Of(*frame_.get());
  const engine::Rect area = frame.rect();
  const float bottom = setup_.format == AdFormat::Rewarded ? kStatusBar : kMargin;
  // The floor of 10 keeps the sizes positive when the frame is tiny or has no size yet.
  const float availableWidth = std::max(area.width - 2 * kMargin, 10.0f);
  const float availableHeight = std::max(area.height - kTopBar - bottom, 10.0f);
  const float aspect = CreativeFor(setup_.format).aspect;
  // The largest card of the right shape that fits both ways. An interstitial in a 360 by 640 frame
  // has 336 by 568 free; with an aspect of 0.5 the height decides, giving 284 by 568 centred 296
  // above the bottom. A rewarded one has only 510 of height and becomes 255 by 510, centred at
  // 325.
  const float width = std::min(availableWidth, availableHeight * aspect);
  const float height = width / aspect;
  const float centreY = bottom + availableHeight / 2;
  ad_widgets::Move(RectOf(*card_.get()), {{0.5f, 0}, {0.5f, 0.5f}, {0, centreY}, {width, height}});

  // The lines of the creative, at the places its picture keeps for them.
  engine::GameObject& card = card_->gameObject();
  // Each line at most fontPart of the width high and fitPart of it wide.
  auto line = [&](const std::string& name, float fromTop, float heightPart, float fontPart, float fitPart) {
    for (const bool shadow : {true, false}) {
      // Found by the names Build gave them, so a renamed label would silently stay unplaced.
      // CallToAction has no shadow, and that pass is skipped.
      engine::GameObject* child = card.Find(shadow ? name + "Shadow" : name);
      if (!child) continue;
      // fromTop counts down from the top edge while anchors count up from the bottom: 200 / 1600
      // is 0.125 and gives an anchor of 0.875. The shadow sits 1.5 to the right and 2.5 down.
      const Place place{{0.5f, 1 - fromTop}, {0.5f, 0.5f}, {shadow ? 1.5f : 0, shadow ? -2.5f : 0},
                        {width * 0.92f, height * heightPart}};
      ad_widgets::Move(*engine::RectTransform::Of(*child), place);
      if (auto* text = child->GetComponent<engine::Text>()) {
        const int largest = std::max(8, static_cast<int>(width * fontPart));
        // The text and its shadow share text, style and limits, so they get the same size. On a
        // card 300 wide the headline tries at most 35 and has to fit into 210.
        text->SetFontSize(ad_widgets::FittedFontSize(text->text(), text->fontStyle(), largest, width * fitPart));
      }
    }
  };
  line("Headline", 200.0f / 1600, 0.09f, 0.118f, 0.7f);
  line("Tagline", 345.0f / 1600, 0.05f, 0.047f, 0.88f);
  line("CallToAction", 1420.0f / 1600, 0.07f, 0.078f, 0.5f);
}

void FullscreenAdvert::Animate() {
  const float t = Elapsed();
  if (engine::Image* backdrop = backdrop_.get()) {
    Color c = backdrop->color();
    // Only the alpha changes. Halfway through the fade, at 0.125 s, it is 0.94 * 0.875, about
    // 0.82.
    c.a = kBackdropAlpha * EaseOutCubic(std::min(1.0f, t / kFadeIn));
    backdrop->SetColor(c);
  }
  // The card grows from 0.9 to full size, going slightly past it before it settles.
  const float settle = 0.9f + 0.1f * EaseOutBack(std::min(1.0f, t / kSettle));
  card_->transform().SetLocalScale({settle, settle, 1});
  // Swings between 0.95 and 1.05 once every 1.1 seconds for as long as the advert is up.
  const float pulse = 1 + 0.05f * std::sin(2 * kPi * t / kPulsePeriod);
  cta_->transform().SetLocalScale({pulse, pulse, 1});

  const float left = SecondsLeft();
  // A granted reward hides the countdown even with seconds left.
  const bool counting = left > 0 && !(setup_.format == AdFormat::Rewarded && rewardGranted_);
  countdown_->SetActive(counting);
  if (counting) {
    ring_->SetFillAmount(setup_.countdownSeconds > 0 ? left / setup_.countdownSeconds : 0);
    // Rounded up, so 4.2 seconds show as 5 and the last number seen is 1, not 0.
    seconds_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  }

  const bool closeUp = CloseShown();
  // Set only while still negative, so the pop plays once from the first appearance instead of
  // starting again on each pass.
  if (closeUp && closeShownAt_ < 0) closeShownAt_ = engine::Time::realtimeSinceStartup();
  close_->gameObject().SetActive(closeUp);
  if (closeUp) {
    const float shown = static_cast<float>(engine::Time::realtimeSinceStartup() - closeShownAt_);
    const float pop = EaseOutBack(std::min(1.0f, shown / kPop));
    close_->transform().SetLocalScale({pop, pop, 1});
  }

  // Present only for a rewarded advert. With 12 of 30 seconds left the line says "Reward in 12 s"
  // and the bar stands at 1 - 12 / 30 = 0.6. At zero it stays on "Reward in 0 s" until GrantReward
  // is called.
  if (engine::Text* line = statusLine_.get()) {
    if (rewardGranted_) {
      line->SetText("Reward earned! Close to collect it.");
      progress_->SetFillAmount(1);
    } else {
      line->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
      progress_->SetFillAmount(setup_.countdownSeconds > 0 ? 1 - left / setup_.countdownSeconds : 1);
    }
  }
}

void FullscreenAdvert::Update() {
  if (closing_) return;
  // Repeated on each update so that the advert follows a frame that changes size, as when the
  // screen turns.
  Layout();
  Animate();
}

// Releases a waiter when the object goes away without PressClose, for example with its parent.
void FullscreenAdvert::OnDestroy() { closed_.TrySetCanceled(); }

void FullscreenAdvert::GrantReward() {
  rewardGranted_ = true;
  // Refreshes at once, so the close button and the status line change without waiting for the next
  // Update.
  Animate();
}

float FullscreenAdvert::Elapsed() const {
  return static_cast<float>(engine::Time::realtimeSinceStartup() - openedAt_);
}

float FullscreenAdvert::SecondsLeft() const { return std::max(0.0f, setup_.countdownSeconds - Elapsed()); }

bool FullscreenAdvert::CloseShown() const {
  // An earned reward brings the button up even before closeAfterSeconds has passed.
  return !closing_ && (Elapsed() >= setup_.closeAfterSeconds || rewardGranted_);
}

bool FullscreenAdvert::PressClose() {
  // Refuses while the button is hidden. Since closing_ also hides it, a second press returns false
  // and the closing steps run only once.
  if (!CloseShown()) return false;
  closing_ = true;
  engine::GameObject::Destroy(&gameObject());
  closed_.TrySetResult();
  return true;
}

void FullscreenAdvert::PressAdvert() {
  // Clicks on the creative do not close the advert; they are ignored once it is closing or when no
  // handler was given.
  if (!closing_ && onClicked_) onClicked_();
}

engine::GameObject* FullscreenAdvert::CloseButton() const { return close_ ? &close_->gameObject() : nullptr; }

engine::GameObject* FullscreenAdvert::Creative() const { return card_ ? &card_->gameObject() : nullptr; }

std::string FullscreenAdvert::CountdownText() const {
  // The label keeps its last number after the countdown is hidden, so the active state is checked
  // first.
  return countdown_ && countdown_->activeSelf() ? seconds_->text() : "";
}

std::string FullscreenAdvert::StatusText() const { return statusLine_ ? statusLine_->text() : ""; }

}  // namespace platform
