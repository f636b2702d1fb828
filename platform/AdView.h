#pragma once
// A banner (320 x 50 dp) or a medium rectangle (300 x 250 dp) on the
// overlay, as our mediation stand-in draws it: the house creative with its
// texts and the "Advert" mark, at a named position of the safe area or at an
// offset in dp from its top-left corner. An adaptive banner's strip spans
// the safe area's width, filled with its background colour, the creative in
// its middle. The view shows once it holds a loaded creative and the app has
// not hidden it; a click on the creative is the advert's click.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "platform/MediationTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

class AdView : public engine::Component {
 public:
  static constexpr engine::Vector2 kBannerSize{320, 50};
  static constexpr engine::Vector2 kMRecSize{300, 250};

  static AdView* Create(AdFormat format, std::function<void()> onClicked);

  void SetPosition(AdViewPosition position);
  void SetOffset(engine::Vector2 fromTopLeftDp);
  void SetAdaptive(bool adaptive);
  void SetBackground(engine::Color color);
  void SetShown(bool shown);
  void SetLoaded(bool loaded);

  AdFormat format() const { return format_; }
  bool Visible() const { return shown_ && loaded_; }
  // The strip's place in the safe area: x and y of its top-left corner from
  // the safe area's top-left corner, its width and height, in dp.
  engine::Rect PlacedDp() const;
  engine::GameObject* Creative() const;

  // A click on the creative, as the player's finger would make it.
  void PressAdvert();

 protected:
  void LateUpdate() override;

 private:
  void Build();
  void Layout();

  AdFormat format_ = AdFormat::Banner;
  std::function<void()> onClicked_;
  AdViewPosition position_ = AdViewPosition::BottomCenter;
  bool custom_ = false;
  engine::Vector2 offset_;
  bool adaptive_ = false;
  bool shown_ = true;
  bool loaded_ = false;
  engine::Ref<engine::Image> strip_;
  engine::Ref<engine::Image> creative_;
  engine::Ref<engine::Text> cta_;
};

}  // namespace platform
