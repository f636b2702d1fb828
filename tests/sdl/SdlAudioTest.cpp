// The window's sound: the run's sound manager plays through SDL2_mixer when
// SDL opens a sound output, and through the silent headless device, with one
// log line, when it does not. SDL's "dummy" driver opens an output on any
// machine; a driver name SDL does not know opens none.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "RuntimeFixture.h"
#include "engine/audio/SoundManager.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

namespace {

using engine::SoundManager;

engine::AudioClipRef Tone() {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "Sounds/test_tone";
  clip->samples.assign(engine::kAudioSampleRate, 1000);  // one second
  return clip;
}

// Sets SDL_AUDIODRIVER while it lives.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;

 private:
  std::optional<std::string> old_;
};

bool MixerOpen() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

class SdlAudio : public testing_support::RuntimeTest {
 protected:
  long Warnings() const {
    return std::count_if(logs().begin(), logs().end(),
                         [](const auto& entry) { return entry.first == engine::LogLevel::Warning; });
  }
};

TEST_F(SdlAudio, TheWindowPlaysThroughTheMixerWhenASoundOutputOpens) {
  AudioDriver driver("dummy");
  {
    engine::SdlAudioSession session;
    ASSERT_TRUE(session.hasSound());
    ASSERT_TRUE(MixerOpen());
    const int id = SoundManager::Instance().PlayUISound(Tone(), 1);
    ASSERT_NE(id, SoundManager::kNoAudio);
    EXPECT_TRUE(SoundManager::Instance().IsPlaying(id));
    EXPECT_EQ(Mix_Playing(-1), 1) << "the sound is not on a mixer channel";
    EXPECT_EQ(Warnings(), 0);
  }
  EXPECT_FALSE(MixerOpen()) << "the mixer outlives the window";
  const int after = SoundManager::Instance().PlayUISound(Tone(), 1);
  EXPECT_TRUE(SoundManager::Instance().IsPlaying(after)) << "the game goes on silently after the window";
}

TEST_F(SdlAudio, WithoutASoundOutputTheGamePlaysSilentlyWithOneLogLine) {
  AudioDriver driver("no_such_driver");
  engine::SdlAudioSession session;
  EXPECT_FALSE(session.hasSound());
  EXPECT_FALSE(MixerOpen());
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(Logged("Audio: playing without sound")) << "the log line says the game is silent";
  const int id = SoundManager::Instance().PlayMusic(Tone(), 1, true);
  ASSERT_NE(id, SoundManager::kNoAudio);
  EXPECT_TRUE(SoundManager::Instance().IsPlaying(id));
}

}  // namespace
