#pragma once
// The advert cover of the entry scene (kept across the load of the main
// scene): an overlay canvas over the board, the HUD and the loading screen,
// under the advert overlay, with one container that is shown while the
// cover is up: a dimmed backdrop, a running character and the line "Your
// game goes on after the advert". Its characters are the loading screen's.
#include <vector>

#include "services/facade/AdLoading.h"
#include "services/facade/PreloadData.h"

namespace Content {

inline constexpr int AD_COVER_ORDER = 31000;

KIT::Template::Scripts::AdLoading* BuildAdCover(std::vector<Game::Scripts::PreloadData> characters);

}  // namespace Content
