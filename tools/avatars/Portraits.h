#pragma once
// The pictures the avatars tool writes: the three avatars of every fighter
// and the thumbnail of every battle background.
#include <filesystem>
#include <string>
#include <vector>

#include "FighterStage.h"

namespace avatars {

constexpr int kBigSize = 360;    // Sprites/Avatars/big and shadow
constexpr int kSmallSize = 160;  // Sprites/Avatars/small
constexpr int kThumbSize = 300;  // BackgroundAvatar/newEnvironment<n>

// Writes big/<name>.png, shadow/<name>.png and small/<name>.png under
// `avatarsFolder` for each pose. False if a file failed.
bool WriteFighterAvatars(const std::vector<FighterPose>& poses, const std::filesystem::path& assets,
                         const std::filesystem::path& avatarsFolder);

// Writes newEnvironment<n>.png for the backgrounds 1..count into `folder`.
bool WriteBackgroundThumbnails(const std::filesystem::path& assets, int count, const std::filesystem::path& folder);

}  // namespace avatars
