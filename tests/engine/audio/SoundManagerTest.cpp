/*
 * Runs a SoundManager on a headless device and passes time by hand, so that clip ends and fades
 * can be checked against exact numbers. The tests start audio through the manager and read the
 * result from the device's voices, where the audio's own volume, its channel's volume and the fade
 * arrive multiplied together. The manager owns the device, and the fixture keeps a plain pointer
 * to look inside. The tests at the end use the manager of the running game instead, which is
 * stepped by frames.
 */
#include "engine/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Runtime.h"
#include "RuntimeFixture.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::MakeClip;

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    auto owned = std::make_unique<HeadlessAudioDevice>();
    // Taken before the move below empties the owner; the pointer is good for as long as that
    // device lives.
    device = owned.get();
    manager = std::make_unique<SoundManager>(std::move(owned));
  }

  // Gives the first voice whose clip has this name, so clips within a test need different names.
  // Null means the voice has left the device.
  const HeadlessAudioDevice::Voice* VoiceOf(const std::string& clip) const {
    for (const auto& v : device->Voices())
      if (v.clip->name == clip) return &v;
    return nullptr;
  }
  // A missing voice gives -1, which lies outside 0..1 and so cannot pass for a silenced one.
  float HeardVolume(const std::string& clip) const {
    const auto* v = VoiceOf(clip);
    return v == nullptr ? -1.0f : v->volume;
  }

  // Plays `clip` on `channel` at `volume` (a sound plays at its full volume).
  int PlayOn(AudioChannel channel, AudioClipRef clip, float volume, bool loop = true) {
    // PlaySound takes no volume and PlayUISound no loop flag, so those arguments are dropped for
    // their channel.
    switch (channel) {
      case AudioChannel::Music: return manager->PlayMusic(std::move(clip), volume, loop);
      case AudioChannel::Sound: return manager->PlaySound(std::move(clip), loop);
      case AudioChannel::UISound: return manager->PlayUISound(std::move(clip), volume);
    }
    return SoundManager::kNoAudio;
  }

  HeadlessAudioDevice* device = nullptr;
  std::unique_ptr<SoundManager> manager;
};

struct ChannelCase {
  const char* name;
  AudioChannel channel;
  // Must be 1 for the Sound channel, since PlayOn cannot pass a volume there.
  float ownVolume;  // what the audio is played at
};
// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes.
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }


class ChannelVolumeTest : public SoundManagerTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelVolumeTest, GlobalVolumeScalesAudioOfItsChannelAlreadyPlaying) {
  const ChannelCase& c = GetParam();
  // Ten seconds outlast the time that passes below, which matters for UI sounds as they do not
  // loop.
  ASSERT_NE(PlayOn(c.channel, MakeClip("mine", 10), c.ownVolume), SoundManager::kNoAudio);
  // One audio on each other channel, which must not move.
  const AudioChannel all[] = {AudioChannel::Music, AudioChannel::Sound, AudioChannel::UISound};
  std::vector<std::string> others;
  for (AudioChannel other : all) {
    if (other == c.channel) continue;
    // The channel's number keeps the names apart, as HeardVolume looks voices up by name.
    others.push_back("other" + std::to_string(static_cast<int>(other)));
    PlayOn(other, MakeClip(others.back(), 10), 1.0f);
  }
  EXPECT_FLOAT_EQ(HeardVolume("mine"), c.ownVolume);

  manager->SetGlobalVolume(c.channel, 0.5f);
  EXPECT_FLOAT_EQ(manager->GlobalVolume(c.channel), 0.5f);
  EXPECT_FLOAT_EQ(HeardVolume("mine"), 0.5f * c.ownVolume);

  manager->SetGlobalVolume(c.channel, 0.0f);
  EXPECT_FLOAT_EQ(HeardVolume("mine"), 0.0f);
  for (const auto& o : others) EXPECT_FLOAT_EQ(HeardVolume(o), 1.0f) << o;

  // Silenced audio keeps playing and becomes audible again at once.
  manager->Update(1.0f);
  manager->SetGlobalVolume(c.channel, 1.0f);
  EXPECT_FLOAT_EQ(HeardVolume("mine"), c.ownVolume);

  // A volume set before a play applies to it; values are kept within 0..1.
  manager->SetGlobalVolume(c.channel, 2.0f);
  EXPECT_FLOAT_EQ(manager->GlobalVolume(c.channel), 1.0f);
  manager->SetGlobalVolume(c.channel, -1.0f);
  EXPECT_FLOAT_EQ(manager->GlobalVolume(c.channel), 0.0f);
  manager->SetGlobalVolume(c.channel, 0.25f);
  PlayOn(c.channel, MakeClip("later", 10), c.ownVolume);
  EXPECT_FLOAT_EQ(HeardVolume("later"), 0.25f * c.ownVolume);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, ChannelVolumeTest,
    ::testing::Values(ChannelCase{"Music", AudioChannel::Music, 0.8f},
                      ChannelCase{"Sound", AudioChannel::Sound, 1.0f},
                      ChannelCase{"UISound", AudioChannel::UISound, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, IdsAreNeverHandedOutTwice) {
  std::set<int> seen;
  auto take = [&](int id) {
    // An ASSERT inside a lambda leaves just the lambda, so the rounds go on after a failure.
    ASSERT_GE(id, 0);
    EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out again";
  };
  // Each round ends with no voice left, the state in which ids taken from free slots would start
  // to repeat.
  for (int round = 0; round < 3; ++round) {
    take(manager->PlayUISound(MakeClip("ui", 0.1f), 1.0f));
    // The fade time of 0 makes the Stop below end the loop at once; a looping clip does not run
    // out by itself.
    const int loop = manager->PlaySound(MakeClip("loop", 0.1f, 0.0f), true);
    take(loop);
    take(manager->PlayMusic(MakeClip("music", 0.1f, 0.0f), 1.0f, false));
    manager->Stop(loop);
    manager->Update(0.5f);  // everything of this round has ended
    EXPECT_TRUE(device->Voices().empty());
  }
}

TEST_F(SoundManagerTest, NoClipPlaysNothingAndIsLogged) {
  LogCapture log;
  EXPECT_EQ(manager->PlayUISound(nullptr, 1.0f), SoundManager::kNoAudio);
  EXPECT_EQ(manager->PlaySound(nullptr, true), SoundManager::kNoAudio);
  EXPECT_EQ(manager->PlayMusic(nullptr, 1.0f, true), SoundManager::kNoAudio);
  EXPECT_TRUE(device->Voices().empty());
  // One warning for each of the three refused plays.
  EXPECT_EQ(log.entries.size(), 3u);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "no clip"));
  EXPECT_FALSE(manager->IsPlaying(SoundManager::kNoAudio));
  EXPECT_FALSE(manager->Stop(SoundManager::kNoAudio));
}

TEST_F(SoundManagerTest, ClipThatDoesNotLoopEndsWhenItRunsOut) {
  const int once = manager->PlayUISound(MakeClip("once", 0.5f), 1.0f);
  const int looped = manager->PlaySound(MakeClip("looped", 0.5f), true);
  manager->Update(0.3f);
  EXPECT_TRUE(manager->IsPlaying(once));
  manager->Update(0.3f);
  EXPECT_FALSE(manager->IsPlaying(once));
  EXPECT_EQ(VoiceOf("once"), nullptr);
  EXPECT_TRUE(manager->IsPlaying(looped));
  // After 0.6 s a loop of 0.5 s has wrapped once and stands at 0.6 - 0.5 = 0.1.
  EXPECT_NEAR(VoiceOf("looped")->position, 0.1, 1e-6);
}

// The fade falls in a straight line over the clip's own fade time, here 1 s. After 0.25 s three
// quarters are left, heard as 0.8 * 0.75 = 0.6 under the channel volume.
TEST_F(SoundManagerTest, StopFadesOutOverTheClipsFadeTimeThenEnds) {
  const int id = manager->PlaySound(MakeClip("loop", 1.0f, 1.0f), true);
  manager->SetGlobalVolume(AudioChannel::Sound, 0.8f);
  ASSERT_TRUE(manager->Stop(id));
  // Stop just begins the fade, so the id counts as playing until the fade is over.
  EXPECT_TRUE(manager->IsPlaying(id));
  EXPECT_FLOAT_EQ(HeardVolume("loop"), 0.8f);

  manager->Update(0.25f);
  EXPECT_NEAR(HeardVolume("loop"), 0.8f * 0.75f, 1e-5);
  // A second stop does not start the fade again, and the channel volume
  // still applies while fading.
  EXPECT_TRUE(manager->Stop(id));
  // Half a second has now passed since the first stop, leaving 0.5. A fade begun anew would stand
  // at 0.75 here.
  manager->Update(0.25f);
  EXPECT_NEAR(HeardVolume("loop"), 0.8f * 0.5f, 1e-5);
  manager->SetGlobalVolume(AudioChannel::Sound, 0.4f);
  EXPECT_NEAR(HeardVolume("loop"), 0.4f * 0.5f, 1e-5);

  // These two steps straddle the end of the fade: 0.99 s is still playing, 1.01 s is over.
  manager->Update(0.49f);
  EXPECT_TRUE(manager->IsPlaying(id));
  manager->Update(0.02f);
  EXPECT_FALSE(manager->IsPlaying(id));
  EXPECT_EQ(VoiceOf("loop"), nullptr);
  // An id that has ended is unknown to Stop, which says so by returning false.
  EXPECT_FALSE(manager->Stop(id));
}

TEST_F(SoundManagerTest, StopOfAClipWithoutFadeTimeEndsAtOnce) {
  const int id = manager->PlayUISound(MakeClip("voice", 2.0f, 0.0f), 1.0f);
  EXPECT_TRUE(manager->Stop(id));
  EXPECT_FALSE(manager->IsPlaying(id));
  EXPECT_TRUE(device->Voices().empty());
}

// A pause freezes both clip positions and fades. Both audios have 0.25 s behind them when it
// begins, and the ten seconds passed during it would otherwise finish the clip and the fade.
TEST_F(SoundManagerTest, PauseHoldsEverythingUntilResume) {
  const int once = manager->PlayUISound(MakeClip("once", 0.5f), 1.0f);
  const int fading = manager->PlaySound(MakeClip("fading", 5.0f, 1.0f), true);
  manager->Stop(fading);
  manager->Update(0.25f);

  manager->PauseAll();
  manager->PauseAll();
  EXPECT_TRUE(manager->IsPaused());
  EXPECT_TRUE(device->IsPaused());
  manager->Update(10.0f);
  EXPECT_TRUE(manager->IsPlaying(once));
  EXPECT_TRUE(manager->IsPlaying(fading));
  EXPECT_NEAR(VoiceOf("once")->position, 0.25, 1e-6);
  EXPECT_NEAR(HeardVolume("fading"), 0.75f, 1e-5);

  // Started during the pause: held with the rest.
  const int during = manager->PlayUISound(MakeClip("during", 1.0f), 1.0f);
  manager->Update(1.0f);
  EXPECT_TRUE(manager->IsPlaying(during));
  EXPECT_NEAR(VoiceOf("during")->position, 0.0, 1e-6);
  // A stop during the pause is not heard fading: it ends at once.
  const int music = manager->PlayMusic(MakeClip("music", 5.0f, 2.0f), 1.0f, true);
  EXPECT_TRUE(manager->Stop(music));
  EXPECT_FALSE(manager->IsPlaying(music));

  manager->ResumeAll();  // one resume undoes both pauses
  EXPECT_FALSE(manager->IsPaused());
  EXPECT_FALSE(device->IsPaused());
  // Time goes on from where it was held: "once" reaches 0.55 s of its 0.5 s and ends, and the
  // fade, also 0.55 s in, has 0.45 left.
  manager->Update(0.3f);
  EXPECT_FALSE(manager->IsPlaying(once));
  EXPECT_NEAR(VoiceOf("during")->position, 0.3, 1e-6);
  EXPECT_NEAR(HeardVolume("fading"), 0.45f, 1e-5);
}

TEST_F(SoundManagerTest, SceneUnloadEndsMusicOnly) {
  const int music = manager->PlayMusic(MakeClip("music", 5.0f, 1.0f), 0.7f, true);
  const int sound = manager->PlaySound(MakeClip("sound", 5.0f), true);
  const int ui = manager->PlayUISound(MakeClip("ui", 5.0f), 1.0f);
  // No update follows, so the music must end here and now in spite of its fade time of 1 s.
  manager->OnSceneUnloaded();
  EXPECT_FALSE(manager->IsPlaying(music));
  EXPECT_EQ(VoiceOf("music"), nullptr);
  EXPECT_TRUE(manager->IsPlaying(sound));
  EXPECT_TRUE(manager->IsPlaying(ui));
}

// The two overlap: the old music fades over its own fade time while the new one starts at its full
// 0.6 with no fade in.
TEST_F(SoundManagerTest, NewMusicFadesOutTheMusicPlaying) {
  const int first = manager->PlayMusic(MakeClip("first", 5.0f, 1.0f), 1.0f, true);
  const int second = manager->PlayMusic(MakeClip("second", 5.0f, 1.0f), 0.6f, true);
  manager->Update(0.5f);
  EXPECT_NEAR(HeardVolume("first"), 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(HeardVolume("second"), 0.6f);
  manager->Update(0.6f);
  EXPECT_FALSE(manager->IsPlaying(first));
  EXPECT_TRUE(manager->IsPlaying(second));
}

// Audio on the old device is not carried over, but the pause is, and ids go on counting so an old
// id cannot name new audio.
TEST_F(SoundManagerTest, NewDeviceTakesOverAndKeepsThePause) {
  const int id = manager->PlaySound(MakeClip("sound", 5.0f), true);
  manager->PauseAll();
  auto next = std::make_unique<HeadlessAudioDevice>();
  // Kept before the move, as the manager owns the device from then on.
  HeadlessAudioDevice* nextDevice = next.get();
  manager->UseDevice(std::move(next));
  EXPECT_FALSE(manager->IsPlaying(id));
  EXPECT_TRUE(nextDevice->IsPaused());
  const int later = manager->PlaySound(MakeClip("later", 5.0f), true);
  EXPECT_GT(later, id);
  EXPECT_EQ(nextDevice->Voices().size(), 1u);
}

// The run's manager is stepped by the frames of the run and made anew with it.
using RunSoundManagerTest = testing_support::RuntimeTest;

TEST_F(RunSoundManagerTest, FadesFollowTheRealFrameTime) {
  SoundManager& sound = SoundManager::Instance();
  EXPECT_EQ(&sound, &SoundManager::Instance());
  const int id = sound.PlaySound(MakeClip("loop", 1.0f, 0.5f), true);
  sound.Stop(id);
  // Four frames make 0.4 s of the 0.5 s fade. The next one goes to 0.51, past the end, so the
  // result does not hang on rounding.
  for (int i = 0; i < 4; ++i) Runtime::Current().Step(0.1f);
  EXPECT_TRUE(sound.IsPlaying(id));
  Runtime::Current().Step(0.11f);
  EXPECT_FALSE(sound.IsPlaying(id));
}

TEST_F(RunSoundManagerTest, ANewRunStartsWithNothingPlaying) {
  const int id = SoundManager::Instance().PlaySound(MakeClip("loop", 1.0f), true);
  SoundManager::Instance().SetGlobalVolume(AudioChannel::Sound, 0.0f);
  Runtime::Reset();
  // Instance is asked again after the reset, since a reference from before would belong to the old
  // run. Channel volumes start again at 1 as well.
  EXPECT_FALSE(SoundManager::Instance().IsPlaying(id));
  EXPECT_FLOAT_EQ(SoundManager::Instance().GlobalVolume(AudioChannel::Sound), 1.0f);
}

}  // namespace
}  // namespace engine
