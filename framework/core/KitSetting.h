#pragma once
// The music, sound and vibration switches ("play_music", "play_sound",
// "vibrate": ints 1 or 0, default 1), and the one path by which the game
// plays its sounds.
//
// CanPlayMusic, CanPlaySound and CanVibrate mirror the switches so that a
// sound request tests a flag instead of the store; they are false until
// LoadMediaData or the matching setter has run.
#include "engine/audio/AudioClip.h"

namespace KIT {

class KitSetting {
 public:
  // Reads the three switches into the mirrors and sets the sound manager's
  // global volumes: music 1 or 0 by the music switch, sound and interface
  // sound 1 or 0 by the sound switch.
  static void LoadMediaData();

  // Each writes its switch through, sets its mirror and (music and sound)
  // the matching global volumes at once, also for the audio already playing.
  static void SetPlayMusic(bool value);
  static void SetPlaySound(bool value);
  static void SetVibrate(bool value);

  static bool CanPlayMusic();
  static bool CanPlaySound();
  static bool CanVibrate();
  // Each assigns only its mirror: no store write, no volume change.
  static void SetCanPlayMusic(bool value);
  static void SetCanPlaySound(bool value);
  static void SetCanVibrate(bool value);

  // When sound is on, plays the clip on the interface-sound channel and
  // returns its id; otherwise plays nothing and returns -1.
  static int PlayUISfx(const engine::AudioClipRef& clip, float volume);
  // Music plays whatever the switch: the music volume silences it when off.
  static int PlayMusic(const engine::AudioClipRef& clip, float volume, bool loop);
  // When sound is on, plays the clip looped on the sound channel; else -1.
  static int PlayLoopSoundSfx(const engine::AudioClipRef& clip);
  // Fades out the sound of that id; -1 does nothing.
  static void StopSoundSfx(int id);
};

}  // namespace KIT
