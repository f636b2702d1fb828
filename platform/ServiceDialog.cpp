/*
 * Builds a modal card on the full-screen advert overlay and passes button taps to one callback by
 * index. Open stores the setup and then builds backdrop, card, texts and buttons; Change later
 * rewrites the body and rebuilds the buttons on the same card. Sizes are computed from the number
 * of text lines and buttons, and FitCard then scales the finished card to the safe area, again on
 * each LateUpdate. Clicks and direct calls both pass through Press, which refuses them once Close
 * has begun.
 */
#include "platform/ServiceDialog.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AdOverlay.h"
#include "platform/AdWidgets.h"

namespace platform {
namespace {

using ad_widgets::Hex;

constexpr float kWidth = 330;  // dp
constexpr float kPadding = 22;
constexpr float kTitle = 30;
constexpr float kLine = 21;
constexpr float kButton = 46;
constexpr float kGap = 10;
constexpr int kBodyFont = 15;
constexpr float kMargin = 12;  // kept free between the card and the safe area's edges
constexpr const char* kCard = "Sprites/Ads/dialog_card";
constexpr const char* kButtonArt = "Sprites/Ads/dialog_button";

// Counts line breaks, not wrapped lines: "a\nb" gives 2, an empty text 0, and a trailing '\n' adds
// one more line.
int LineCount(const std::string& text) {
  return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// A smaller font where the widest line would pass the label's sides.
engine::Text* Fitted(engine::Text* label) {
  // The label's own width is the limit. Shrinking stops at size 8, so a very long line can still
  // be wider than the label.
  const float width = engine::RectTransform::Of(label->gameObject())->sizeDelta().x;
  while (label->fontSize() > 8 && label->preferredWidth() > width) label->SetFontSize(label->fontSize() - 1);
  return label;
}

// Must agree with the offsets used in Build and BuildButtons. Two lines and two buttons give 22 +
// 30 + 10 + 42 + 20 + 112 + 22 - 10 = 248; the last 10 comes off because the lowest button has no
// gap beneath it. Without buttons the same text needs 126.
float CardHeight(const std::string& body, std::size_t buttons) {
  const float lines = static_cast<float>(LineCount(body)) * kLine;
  const float rows = static_cast<float>(buttons) * (kButton + kGap);
  return kPadding + kTitle + kGap + lines + (buttons ? kGap * 2 : 0) + rows + kPadding - (buttons ? kGap : 0);
}

}  // namespace

ServiceDialog* ServiceDialog::Open(const std::string& name, const Setup& setup, std::function<void(int)> onChoice) {
  engine::GameObject* object = &ad_widgets::Fill(name, &AdOverlay::Fullscreen())->gameObject();
  auto* dialog = object->AddComponent<ServiceDialog>();
  // Build reads setup_, so it has to be filled before that call.
  dialog->setup_ = setup;
  dialog->onChoice_ = std::move(onChoice);
  dialog->Build();
  return dialog;
}

void ServiceDialog::Build() {
  engine::GameObject* root = &gameObject();
  // Takes every touch meant for what lies beneath.
  engine::Image* backdrop = ad_widgets::Fill("Backdrop", root)->gameObject().AddComponent<engine::Image>();
  backdrop->SetColor(Hex(0x0c0818, 0.78f));
  engine::GameObject* frame = AdOverlay::MakeSafeAreaFrame("Frame", root);
  const float height = CardHeight(setup_.body, setup_.buttons.size());
  engine::Image* card = ad_widgets::Picture("Card", frame, kCard, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kWidth, height}},
                                            engine::Color::white(), true);
  // Set before the labels, BuildButtons and FitCard, which all reach the card through this
  // reference.
  card_ = &card->gameObject();
  Fitted(ad_widgets::Label("Title", card_.get(), setup_.title, 22, engine::FontStyle::Bold, Hex(0x2b2233),
                    {{0.5f, 1}, {0.5f, 1}, {0, -kPadding}, {kWidth - 2 * kPadding, kTitle}}));
  body_ = Fitted(ad_widgets::Label("Body", card_.get(), setup_.body, kBodyFont, engine::FontStyle::Normal, Hex(0x4a4257),
                            {{0.5f, 1}, {0.5f, 1}, {0, -kPadding - kTitle - kGap},
                             {kWidth - 2 * kPadding, static_cast<float>(LineCount(setup_.body)) * kLine}},
                            engine::TextAnchor::UpperCenter));
  BuildButtons();
  FitCard();
}

// Works from the card's unscaled size, so running it every frame doesn't compound the scale. A
// room 300 wide gives (300 - 24) / 330, about 0.84, if the height doesn't ask for less; the cap of
// 1 keeps a card from growing on large screens.
void ServiceDialog::FitCard() {
  engine::GameObject* card = card_.get();
  engine::GameObject* frame = card ? card->parent() : nullptr;
  if (!frame) return;
  const engine::Rect room = engine::RectTransform::Of(*frame)->rect();
  const engine::Vector2 size = engine::RectTransform::Of(*card)->sizeDelta();
  if (size.x <= 0 || size.y <= 0) return;
  const float scale = std::min({1.0f, (room.width - 2 * kMargin) / size.x, (room.height - 2 * kMargin) / size.y});
  // A room smaller than its margins would give a zero or negative scale, which would collapse or
  // mirror the card; the previous scale stays instead.
  if (scale > 0) card->transform().SetLocalScale({scale, scale, 1});
}

void ServiceDialog::BuildButtons() {
  for (auto& old : buttons_) {
    if (engine::GameObject* button = old.get()) engine::GameObject::Destroy(button);
  }
  buttons_.clear();
  engine::GameObject* card = card_.get();
  for (std::size_t i = 0; i < setup_.buttons.size(); ++i) {
    const bool primary = i == 0;
    // Buttons are anchored to the card's bottom edge, so the index is reversed to put the first on
    // top. With three buttons the offsets are 134, 78 and 22.
    const std::size_t fromBottom = setup_.buttons.size() - 1 - i;
    const ad_widgets::Place place{{0.5f, 0},
                                  {0.5f, 0},
                                  {0, kPadding + static_cast<float>(fromBottom) * (kButton + kGap)},
                                  {kWidth - 2 * kPadding, kButton}};
    engine::Image* button = ad_widgets::Picture("Button" + std::to_string(i), card, kButtonArt, place,
                                                primary ? Hex(0x3d6bff) : Hex(0xe9e5f2), true);
    Fitted(ad_widgets::Label("Label", &button->gameObject(), setup_.buttons[i], 17, engine::FontStyle::Bold,
                      primary ? engine::Color::white() : Hex(0x2b2233),
                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kWidth - 2 * kPadding, kButton}}));
    const int index = static_cast<int>(i);
    button->gameObject().AddComponent<engine::Button>()->onClick.Add([this, index] { Press(index); });
    buttons_.push_back(&button->gameObject());
  }
}

void ServiceDialog::Change(const std::string& body, const std::vector<std::string>& buttons) {
  setup_.body = body;
  setup_.buttons = buttons;
  const float height = CardHeight(body, buttons.size());
  engine::RectTransform::Of(*card_.get())->SetSizeDelta({kWidth, height});
  engine::Text* text = body_.get();
  text->SetText(body);
  // Fitted only ever shrinks, so the font goes back to full size first; otherwise a short text
  // would keep the small size of a long one before it.
  text->SetFontSize(kBodyFont);
  engine::RectTransform::Of(text->gameObject())
      ->SetSizeDelta({kWidth - 2 * kPadding, static_cast<float>(LineCount(body)) * kLine});
  Fitted(text);
  BuildButtons();
  FitCard();
}

// Returns true for a valid index even when no callback was given. The dialog stays open
// afterwards, so the callback can run more than once.
bool ServiceDialog::Press(int index) {
  if (closing_ || index < 0 || index >= ButtonCount()) return false;
  if (onChoice_) onChoice_(index);
  return true;
}

engine::GameObject* ServiceDialog::Button(int index) const {
  return index >= 0 && index < ButtonCount() ? buttons_[index].get() : nullptr;
}

std::string ServiceDialog::Body() const { return body_ ? body_->text() : ""; }

void ServiceDialog::Close() {
  if (closing_) return;
  // Set before the destruction so that presses arriving while the object still exists are refused.
  closing_ = true;
  engine::GameObject::Destroy(&gameObject());
}

}  // namespace platform
