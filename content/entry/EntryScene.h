#pragma once
// The first scene of a run, "EntryScene": its event system; the outside
// services, each kept across the load of the main scene (analytics and the
// SDK sinks, the mediation manager, the consent gate with the consent
// manager and the forced update, the app-open adverts, the store's review
// flow for the rating prompt); the advert cover;
// and the object of the start-up (kept as well) with GameEntry and the
// loading screen under it.
//
// GameEntry's lists: the templates the game takes from the object pool (the
// fighter and its bodies, the arrow, the damage number, the backgrounds and
// the secret box), and the running characters of the loading screen: the
// runner and a few fighters. Building registers them all first.
#include "screens/entry/GameEntry.h"

namespace Content {

inline constexpr const char* ENTRY_SCENE = "EntryScene";
inline constexpr const char* LOADING_RUNNER_TEMPLATE = "Skeletons/Loading/Runner";

// Builds the scene in the active scene.
Game::Scripts::GameEntry* BuildEntryScene();

// Registers the entry scene and its templates under their names.
void RegisterEntryScene();

}  // namespace Content
