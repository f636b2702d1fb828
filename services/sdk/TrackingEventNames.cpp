/*
 * Builds analytics event names from plain numbers, with no stored state. An optional result is
 * empty when the level or fighter has no name, and the list builders add bucket or milestone names
 * only where LevelBucket or LevelMilestone gives a value.
 */
#include "services/sdk/TrackingEventNames.h"

#include <cstdio>

namespace VelquorSDK {
namespace {

std::optional<std::string> LevelEvent(const char* prefix, int level) {
  // The range check also keeps the digits within the buffer: 100 needs three characters and the
  // terminator.
  if (level < 1 || level > 100) return std::nullopt;
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", level);
  return std::string(prefix) + digits;
}

}  // namespace

std::optional<std::string> TrackingEventNames::StartLevel(int level) { return LevelEvent("start_level_", level); }

std::optional<std::string> TrackingEventNames::WinLevel(int level) { return LevelEvent("win_level_", level); }

std::optional<int> TrackingEventNames::LevelBucket(int level) {
  // The first multiple of 5 not below the level wins: 12 fails 5 and 10 and gives 15. Zero and
  // negative levels give 5.
  for (int bucket = 5; bucket <= 35; bucket += 5) {
    if (level <= bucket) return bucket;
  }
  return std::nullopt;
}

std::optional<int> TrackingEventNames::LevelMilestone(int level) {
  for (int milestone : {7, 11, 16, 21, 26}) {
    if (level == milestone) return milestone;
  }
  return std::nullopt;
}

std::vector<std::string> TrackingEventNames::AdsFighterGrant(const std::string& kind, int level) {
  // Level 7 with "melee" gives ev_ads_add_melee, ev_ads_melee_10 and ev_ads_melee_7. No milestone
  // is a multiple of 5, so the two numbered names can't coincide; at level 40 only the first name
  // remains.
  std::vector<std::string> events{"ev_ads_add_" + kind};
  if (auto bucket = LevelBucket(level)) events.push_back("ev_ads_" + kind + "_" + std::to_string(*bucket));
  if (auto milestone = LevelMilestone(level)) events.push_back("ev_ads_" + kind + "_" + std::to_string(*milestone));
  return events;
}

std::vector<std::string> TrackingEventNames::AdsSecretBox(int level) {
  std::vector<std::string> events{"add_secret_box"};
  if (auto milestone = LevelMilestone(level)) events.push_back("ev_ads_secret_" + std::to_string(*milestone));
  return events;
}

std::vector<std::string> TrackingEventNames::AdsChest(int level) {
  std::vector<std::string> events;
  if (auto milestone = LevelMilestone(level)) events.push_back("ev_ads_chest_" + std::to_string(*milestone));
  events.push_back("ev_ads_open_chest");
  return events;
}

std::vector<std::string> TrackingEventNames::FirstGemSummon(int fighterId, int level) {
  std::vector<std::string> events{"ev_first_snorklet_" + std::to_string(fighterId)};
  if (level <= 20) events.push_back("ev_gem_first_snorklet_" + std::to_string(level));
  return events;
}

std::optional<std::string> TrackingEventNames::Merge(int newFighterId) {
  const bool ranged = newFighterId >= 5 && newFighterId <= 10;
  const bool melee = newFighterId >= 105 && newFighterId <= 110;
  if (!ranged && !melee) return std::nullopt;
  return "ev_merge_snorklet_" + std::to_string(newFighterId);
}

}  // namespace VelquorSDK
