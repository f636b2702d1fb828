#pragma once
// A full-screen advert on the overlay, as our mediation stand-in draws it:
// a dimmed backdrop over the whole screen that takes every touch, the house
// creative in the middle of the safe area (a click on it is the advert's
// click), the "Advert" mark, a countdown and a close button. An
// interstitial's close button appears when its countdown has run out; a
// rewarded advert's after its close delay, while its countdown (the time to
// the reward) goes on, with a bar and a line telling how long is left.
//
// Everything runs on real time, unmoved by the game's time scale, and is
// animated frame by frame: the backdrop fades in, the creative settles into
// place, the call to action pulses, the close button pops up.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/TaskCompletionSource.h"
#include "platform/MediationTypes.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace platform {

class FullscreenAdvert : public engine::Component {
 public:
  struct Setup {
    AdFormat format = AdFormat::Interstitial;
    float countdownSeconds = 5;
    float closeAfterSeconds = 5;
  };

  // Opens one on the overlay.
  static FullscreenAdvert* Open(const Setup& setup, std::function<void()> onClicked);

  // Completes when the player closes it; cancelled when it goes otherwise
  // (the run ends).
  engine::Task<> Closed() const { return closed_.task(); }
  // The reward has been earned: the advert says so and can be closed.
  void GrantReward();

  AdFormat format() const { return setup_.format; }
  float Elapsed() const;
  float SecondsLeft() const;
  bool CloseShown() const;
  bool RewardGranted() const { return rewardGranted_; }
  bool Closing() const { return closing_; }

  // What the player's finger does, for headless runs: the close button
  // (false, and nothing happens, while it is not up) and the creative.
  bool PressClose();
  void PressAdvert();

  // The close button's object, the creative's and the countdown's text.
  engine::GameObject* CloseButton() const;
  engine::GameObject* Creative() const;
  std::string CountdownText() const;
  std::string StatusText() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void Layout();
  void Animate();

  Setup setup_;
  std::function<void()> onClicked_;
  double openedAt_ = 0;
  double closeShownAt_ = -1;
  bool rewardGranted_ = false;
  bool closing_ = false;
  engine::TaskCompletionSource<> closed_;

  engine::Ref<engine::Image> backdrop_;
  engine::Ref<engine::GameObject> frame_;
  engine::Ref<engine::Image> card_;
  engine::Ref<engine::Text> cta_;
  engine::Ref<engine::GameObject> countdown_;
  engine::Ref<engine::Image> ring_;
  engine::Ref<engine::Text> seconds_;
  engine::Ref<engine::Image> close_;
  engine::Ref<engine::GameObject> status_;
  engine::Ref<engine::Image> progress_;
  engine::Ref<engine::Text> statusLine_;
};

}  // namespace platform
