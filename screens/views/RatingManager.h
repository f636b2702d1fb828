#pragma once
// When to ask the player for a store rating, and asking. The prompt follows
// the win of level "level_show_rate" when the remote switch "rating_popup"
// is on, and is offered at most once per install, whatever the answer: the
// preference "is_Rating" (int 1) marks it as shown.
//
// The manager keeps its object across scene loads; the HUD reaches it
// through Instance().
#include "framework/core/VQ_Singleton.h"

class RatingManager : public VelquorSDK::VQ_Singleton<RatingManager> {
 public:
  static constexpr const char* IS_RATING = "is_Rating";
  static constexpr const char* RATING_POPUP = "rating_popup";
  static constexpr const char* LEVEL_SHOW_RATE = "level_show_rate";

  // "is_Rating" read as an int (default 0) equals 1. Setting it writes the
  // int and flushes the preference store at once.
  bool IsRating() const;
  void SetIsRating(bool value);

  // Not yet asked, "rating_popup" on, and the saved level is
  // "level_show_rate" + 1 (the HUD asks after raising the level for a win).
  bool CheckRating() const;
  // Marks the prompt as shown, then shows the first rating popup of the
  // scene, inactive ones included, when there is one.
  void ShowRating();

 protected:
  void Awake() override;
};
