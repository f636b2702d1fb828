#pragma once
// Skeleton data by resource path through Resources::Load<SkeletonData>
// ("Skeletons/Fighters/Melee_00"). Each path is parsed once per run: every
// later load of it in the same run shares the first result, so a board of
// thirty fighters reads each fighter's file once. A path that does not load
// gives null (the file loader logs why) and is tried again next time.
namespace engine {

// Installs the loader; calling it again does nothing. The skeleton
// presenters call it when they are made, so any code that holds one can
// load skeleton data by path.
void RegisterSkeletonLoader();

}  // namespace engine
