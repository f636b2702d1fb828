#pragma once
// A dialog of an outside service as our stand-ins draw it on the advert
// overlay (AdOverlay): a dimmed backdrop over the whole screen that takes
// every touch, and a card in the middle of the safe area with a title, a
// few lines of text and one or more buttons, stacked. The consent form, the
// forced update and the review prompt are made of it. Everything counts in
// dp and runs on real time, so it works while the game's time scale is 0.
//
// A tap on a button (or Press, for headless runs) calls the choice with the
// button's index; the dialog stays until Close.
//
// The card is laid out 330 dp wide; on a safe area too small for it (a
// small or low-density screen) the whole card shrinks, text and buttons
// with it, to keep a margin inside the safe area, and follows the safe
// area when it changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {

class ServiceDialog : public engine::Component {
 public:
  struct Setup {
    std::string title;
    // Lines split at '\n'; the card grows with them.
    std::string body;
    // The first button is the main one, drawn filled; the others outlined.
    std::vector<std::string> buttons;
  };

  static ServiceDialog* Open(const std::string& name, const Setup& setup, std::function<void(int)> onChoice);

  // Taps the button of that index; false when there is none or the dialog is
  // closing.
  bool Press(int index);
  engine::GameObject* Button(int index) const;
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  // Replaces the text and the buttons (none: a dialog that only informs).
  void Change(const std::string& body, const std::vector<std::string>& buttons);
  const std::string& Title() const { return setup_.title; }
  std::string Body() const;
  void Close();

 protected:
  void LateUpdate() override { FitCard(); }

 private:
  void Build();
  // Scales the card down to fit its safe-area frame with a margin.
  void FitCard();
  void BuildButtons();

  Setup setup_;
  std::function<void(int)> onChoice_;
  bool closing_ = false;
  engine::Ref<engine::GameObject> card_;
  engine::Ref<engine::Text> body_;
  std::vector<engine::Ref<engine::GameObject>> buttons_;
};

}  // namespace platform
