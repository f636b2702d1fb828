/*
 * Tests the media settings, which live in three places: the stored switches, in-memory mirrors of
 * them, and the channel volumes of the sound manager. Loading copies the switches into the mirrors
 * and the volumes, and the full setters change the store as well, while the mirror setters touch
 * the mirror alone. The tests then check which of these decides whether a sound is played.
 */
#include "framework/core/KitSetting.h"

#include <gtest/gtest.h>

#include <memory>

#include "PreferenceFixture.h"
#include "engine/audio/SoundManager.h"

using engine::AudioChannel;
using engine::Preferences;
using engine::SoundManager;
using KIT::KitSetting;

namespace {

class Settings : public core_test::PreferenceTest {
 protected:
  // The samples are constant and the clip lasts exactly one second, which the fade test below
  // relies on.
  static engine::AudioClipRef Clip() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Sounds/test";
    clip->samples.assign(engine::kAudioSampleRate, 1000);  // one second
    return clip;
  }
  static float Volume(AudioChannel channel) { return SoundManager::Instance().GlobalVolume(channel); }
};

// Nothing is loaded here, so the mirrors still have their initial value, and a sound request is
// refused with the no-audio id.
TEST_F(Settings, MirrorsAreOffUntilLoaded) {
  EXPECT_FALSE(KitSetting::CanPlayMusic());
  EXPECT_FALSE(KitSetting::CanPlaySound());
  EXPECT_FALSE(KitSetting::CanVibrate());
  EXPECT_EQ(KitSetting::PlayUISfx(Clip(), 1.0f), SoundManager::kNoAudio);
}

TEST_F(Settings, LoadMediaDataReadsTheSwitchesIntoMirrorsAndVolumes) {
  struct Case {
    int music, sound, vibrate;  // stored ints; -1: no entry
    bool canMusic, canSound, canVibrate;
  };
  // Only a stored 1 means on. A missing entry also counts as on, but a 2 reads as off, so the
  // value is not tested for being merely non-zero.
  const Case cases[] = {
      {-1, -1, -1, true, true, true},
      {0, 1, 0, false, true, false},
      {1, 0, 1, true, false, true},
      {2, 2, 2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.music << c.sound << c.vibrate);
    // Clears the entries of the previous row; otherwise a -1 row could find a value where it needs
    // none.
    Preferences::DeleteAll();
    if (c.music >= 0) Preferences::SetInt("play_music", c.music);
    if (c.sound >= 0) Preferences::SetInt("play_sound", c.sound);
    if (c.vibrate >= 0) Preferences::SetInt("vibrate", c.vibrate);
    KitSetting::LoadMediaData();
    EXPECT_EQ(KitSetting::CanPlayMusic(), c.canMusic);
    EXPECT_EQ(KitSetting::CanPlaySound(), c.canSound);
    EXPECT_EQ(KitSetting::CanVibrate(), c.canVibrate);
    EXPECT_EQ(Volume(AudioChannel::Music), c.canMusic ? 1.0f : 0.0f);
    EXPECT_EQ(Volume(AudioChannel::Sound), c.canSound ? 1.0f : 0.0f);
    // There is no switch of its own for interface sounds: this channel follows the sound switch.
    EXPECT_EQ(Volume(AudioChannel::UISound), c.canSound ? 1.0f : 0.0f);
  }
}

TEST_F(Settings, SettersWriteThroughAndSwitchTheirChannelsOnly) {
  // With no entries stored, this turns everything on, so the zeros below can come only from the
  // setters.
  KitSetting::LoadMediaData();
  KitSetting::SetPlaySound(false);
  // The default of -1 is neither 0 nor 1, so an entry that was never written out cannot pass for a
  // stored switch.
  EXPECT_EQ(Flushed()->GetInt("play_sound", -1), 0);
  EXPECT_EQ(Volume(AudioChannel::Sound), 0.0f);
  EXPECT_EQ(Volume(AudioChannel::UISound), 0.0f);
  EXPECT_EQ(Volume(AudioChannel::Music), 1.0f);

  KitSetting::SetPlayMusic(false);
  EXPECT_EQ(Flushed()->GetInt("play_music", -1), 0);
  EXPECT_EQ(Volume(AudioChannel::Music), 0.0f);
  EXPECT_FALSE(KitSetting::CanPlayMusic());

  KitSetting::SetVibrate(false);
  EXPECT_EQ(Flushed()->GetInt("vibrate", -1), 0);
  EXPECT_FALSE(KitSetting::CanVibrate());
  // Vibration has no channel. Both volumes stay at the 0 that the earlier setters gave them.
  EXPECT_EQ(Volume(AudioChannel::Music), 0.0f);
  EXPECT_EQ(Volume(AudioChannel::Sound), 0.0f);

  KitSetting::SetPlaySound(true);
  EXPECT_EQ(Flushed()->GetInt("play_sound", -1), 1);
  EXPECT_EQ(Volume(AudioChannel::UISound), 1.0f);
}

TEST_F(Settings, MirrorSettersAssignOnlyTheMirror) {
  KitSetting::LoadMediaData();
  // Writes the store out before the mirrors change, so the flushed copy read below reflects the
  // state after loading.
  Preferences::Save();
  KitSetting::SetCanPlayMusic(false);
  KitSetting::SetCanPlaySound(false);
  KitSetting::SetCanVibrate(false);
  EXPECT_FALSE(KitSetting::CanPlayMusic());
  EXPECT_FALSE(KitSetting::CanPlaySound());
  EXPECT_FALSE(KitSetting::CanVibrate());
  // The switches and the volumes stay as they were...
  for (const char* key : {"play_music", "play_sound", "vibrate"}) {
    // Still -1, so neither loading nor the mirror setters create an entry.
    EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    EXPECT_EQ(Flushed()->GetInt(key, -1), -1) << key;
  }
  EXPECT_EQ(Volume(AudioChannel::Music), 1.0f);
  EXPECT_EQ(Volume(AudioChannel::UISound), 1.0f);
  // ...but the sound path follows the mirror.
  EXPECT_EQ(KitSetting::PlayUISfx(Clip(), 1.0f), SoundManager::kNoAudio);
  // Setting the mirror back is enough to let the sound through; no load or stored switch is
  // involved.
  KitSetting::SetCanPlaySound(true);
  EXPECT_NE(KitSetting::PlayUISfx(Clip(), 1.0f), SoundManager::kNoAudio);
}

TEST_F(Settings, SoundsPlayOnlyWhileSoundIsOn) {
  KitSetting::SetPlaySound(false);
  EXPECT_EQ(KitSetting::PlayUISfx(Clip(), 1.0f), SoundManager::kNoAudio);
  EXPECT_EQ(KitSetting::PlayLoopSoundSfx(Clip()), SoundManager::kNoAudio);

  KitSetting::SetPlaySound(true);
  const int ui = KitSetting::PlayUISfx(Clip(), 0.5f);
  ASSERT_NE(ui, SoundManager::kNoAudio);
  EXPECT_TRUE(SoundManager::Instance().IsPlaying(ui));
  const int loop = KitSetting::PlayLoopSoundSfx(Clip());
  ASSERT_NE(loop, SoundManager::kNoAudio);
  // Separate requests get separate ids, so one sound can be stopped without naming the other.
  EXPECT_NE(loop, ui);
}

TEST_F(Settings, MusicPlaysWhateverTheSwitch) {
  KitSetting::SetPlayMusic(false);
  // Unlike the sound calls, music is not refused while its switch is off: it gets a real id and
  // runs, with the channel volume at 0.
  const int id = KitSetting::PlayMusic(Clip(), 1.0f, true);
  EXPECT_NE(id, SoundManager::kNoAudio);
  EXPECT_TRUE(SoundManager::Instance().IsPlaying(id));
}

TEST_F(Settings, StopFadesTheLoopOutAndIgnoresMinusOne) {
  KitSetting::SetPlaySound(true);
  const int loop = KitSetting::PlayLoopSoundSfx(Clip());
  KitSetting::StopSoundSfx(-1);
  // A full second passes, the length of the clip, and the loop is still playing: it has repeated,
  // and the stop with -1 did not touch it.
  SoundManager::Instance().Update(1.0f);
  EXPECT_TRUE(SoundManager::Instance().IsPlaying(loop));
  KitSetting::StopSoundSfx(loop);
  // After a stop with the real id, one second is enough for the fade to finish.
  SoundManager::Instance().Update(1.0f);
  EXPECT_FALSE(SoundManager::Instance().IsPlaying(loop));
}

}  // namespace
