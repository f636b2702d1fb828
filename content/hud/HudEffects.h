#pragma once
// The board effects of the HUD, registered under their resource paths and
// pooled: the burst where a fighter appears and the flash of a merge. Each
// is a skeleton (Skeletons/Effects/...) with the clip "animation", drawn
// over the fighters, behind SkeletonBase for the HUD's calls.
namespace Content {

inline constexpr const char* MERGE_EFFECT_TEMPLATE = "Prefabs/Effects/Merge";
inline constexpr const char* SPAWN_EFFECT_TEMPLATE = "Prefabs/Effects/Spawn";
inline constexpr int EFFECT_ORDER = 850;

void RegisterHudEffects();

}  // namespace Content
