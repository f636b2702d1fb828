#pragma once
// The sound manager's three channels; each has its own global volume.

namespace engine {

enum class AudioChannel { Music, Sound, UISound };

}  // namespace engine
