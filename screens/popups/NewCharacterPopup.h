#pragma once
// The announcement of a newly unlocked fighter: its avatar, name, attack
// and hit points, and the "cool" button that stops the popup's sound and
// hides it. The popup asks for a medium-rectangle advert while it shows and
// moves its content block out of the advert's way when one is displayed.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/config/CharacterConfig.h"
#include "screens/popups/BasePopup.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace KIT {
class KitButton;
}

class NewCharacterPopup : public Game::Scripts::BasePopup {
 public:
  // Set in the scene, before the object is first active.
  engine::Ref<KIT::KitButton> btn_Cool;
  engine::Ref<engine::Text> txt_Name;
  engine::Ref<engine::Text> txt_Dame;   // attack
  engine::Ref<engine::Text> txt_Heart;  // hit points
  engine::Ref<engine::Image> img_Avatar;
  engine::Ref<engine::RectTransform> content;
  // Anchored positions of `content` (x and y used) with and without a
  // medium rectangle on screen.
  engine::Vector3 posShowMrec{0, -340, 0};
  engine::Vector3 posHideMrec{0, 0, 0};

  // Fills the labels and the avatar from the record, then places the content.
  void Init(const Game::Config::CharacterConfig::CharacterData& data);
  // `content` at posShowMrec while a medium rectangle is displayed, else at
  // posHideMrec.
  void ShowContentByMrec();
  // The base Show, the popup's sound, the medium rectangle (where its
  // conditions allow), and the content placed by it.
  void Show() override;
  // The base Hide, then the medium rectangle is hidden.
  void Hide(std::function<void()> onFinish) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ListenerToken coolToken_ = 0;
};
