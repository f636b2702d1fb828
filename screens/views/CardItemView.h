#pragma once
// One fighter card of the gallery and the summon lists. An unlocked fighter
// shows its name, big avatar, attack and hit points; a locked one shows the
// name "Locked" and its shadow avatar (the big avatar's path with every "big"
// replaced by "shadow"), moved to the local position (0, -30, 0), and no
// stats. Both avatars take the sprite's native size.
//
// Cards live in recycled rows, so one view shows one fighter after another:
// the unlocked look puts the avatar back where the card was authored with it
// (taken at the first Show), whatever a locked fighter shown before did.
//
// A card may also have a look of each state: its frame picture and a
// padlock shown only while the fighter is locked.
//
// An avatar that cannot be loaded is logged and the card shows no picture.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/config/CharacterConfig.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class CardItemView : public engine::Component {
 public:
  using CharacterData = Game::Config::CharacterConfig::CharacterData;
  using Callback = std::function<void(const CharacterData&)>;

  static constexpr const char* LOCKED_NAME = "Locked";
  static constexpr engine::Vector3 LOCKED_AVATAR_POSITION{0, -30, 0};

  // ---- set in the scene ----
  engine::Ref<engine::Text> txt_Name;
  engine::Ref<engine::Image> img_Avatar;
  engine::Ref<engine::GameObject> obj_AreaDameHeartInfo;
  engine::Ref<engine::Text> txt_Dame;
  engine::Ref<engine::Text> txt_Heart;
  // Optional: the frame and its two pictures, and the padlock.
  engine::Ref<engine::Image> img_Frame;
  std::shared_ptr<const engine::Sprite> sp_FrameUnlocked, sp_FrameLocked;
  engine::Ref<engine::GameObject> obj_Lock;

  // ---- the fighter shown ----
  CharacterData Data;
  // Given by the row; the summon card's buy button calls it.
  Callback OnClick;

  // Unlocked (in the save record's gallery): ShowUnLock; else ShowLock.
  void Show(const CharacterData& characterData, Callback callback);
  void ShowUnLock();
  void ShowLock();

  // The shadow avatar's path: every "big" of the path replaced by "shadow";
  // a path without "big" is the big avatar's own.
  static std::string ShadowAvatarPath(const std::string& avatarPath);

 protected:
  // The unlocked look's last step; the summon card adds its price and tag.
  virtual void OnShowUnlock() {}

 private:
  void SetAvatar(const std::string& path);
  void SetLockedLook(bool locked);

  engine::Vector3 avatarHome_{};
  bool avatarHomeTaken_ = false;
};
