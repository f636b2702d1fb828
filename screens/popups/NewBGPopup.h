#pragma once
// The announcement of a newly unlocked battle background: its thumbnail
// ("BackgroundAvatar/newEnvironment{id}") and a claim button that hides the
// popup. A background id that the config lacks closes the popup right after
// it opens.
#include <string>

#include "engine/core/Object.h"
#include "screens/popups/BasePopup.h"

namespace engine {
class Image;
}
namespace KIT {
class KitButton;
}

class NewBGPopup : public Game::Scripts::BasePopup {
 public:
  static constexpr const char* AVATAR_PATH = "BackgroundAvatar/newEnvironment";

  // Set in the scene, before the object is first active.
  engine::Ref<engine::Image> img_AvartarBG;
  engine::Ref<KIT::KitButton> btn_Claim;
  int id_BG = 0;

  // Keeps the id; returns this popup, to chain Show.
  NewBGPopup* Init(int idBG);
  // The base Show; then either the thumbnail and the new-background sound,
  // or, for an id the config lacks, Hide at once.
  void Show() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ListenerToken claimToken_ = 0;
};
