#pragma once
// How the game's analytics events are named from the level and the
// fighter:
//   level in three digits: "start_level_007", "win_level_100" (levels 1 to
//     100; none beyond);
//   the level bucket: 5 up to level 5, 10 up to 10, ... 35 up to 35, none
//     from level 36 on;
//   the milestone: the level itself when it is 7, 11, 16, 21 or 26.
#include <optional>
#include <string>
#include <vector>

namespace VelquorSDK {

class TrackingEventNames {
 public:
  static std::optional<std::string> StartLevel(int level);
  static std::optional<std::string> WinLevel(int level);
  static std::optional<int> LevelBucket(int level);
  static std::optional<int> LevelMilestone(int level);

  // Two fighters granted for a rewarded advert, `kind` "melee" or "range":
  // "ev_ads_add_{kind}", then "ev_ads_{kind}_{bucket}" and
  // "ev_ads_{kind}_{milestone}" where defined.
  static std::vector<std::string> AdsFighterGrant(const std::string& kind, int level);
  // The secret box opened for an advert: "add_secret_box", then
  // "ev_ads_secret_{milestone}" where defined.
  static std::vector<std::string> AdsSecretBox(int level);
  // The chest collected for an advert: "ev_ads_chest_{milestone}" where
  // defined, then "ev_ads_open_chest".
  static std::vector<std::string> AdsChest(int level);
  // The first gem summon ever: "ev_first_snorklet_{id}", then
  // "ev_gem_first_snorklet_{level}" for levels up to 20.
  static std::vector<std::string> FirstGemSummon(int fighterId, int level);
  // A merge into fighter 5 to 10 or 105 to 110: "ev_merge_snorklet_{id}".
  static std::optional<std::string> Merge(int newFighterId);
};

}  // namespace VelquorSDK
