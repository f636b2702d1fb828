#pragma once
// The game's sound catalogue: one clip per sound event and the fighters'
// voices. Buttons, the board, fighters, the HUD and the popups ask for a
// sound by operation; the catalogue hands its clip and a fixed volume to
// KitSetting::PlayUISfx, so every game sound plays on the interface-sound
// channel and the one sound switch silences them all.
//
// The catalogue is the asset "GameSound" (assets/Resources/GameSound.json):
// the resource path of each slot's sound recipe, in the order of the fields
// below, and the voice list "soundDatas" of { "clip": path, "id": fighter }.
// A slot that is absent, not a path or names no loadable recipe is logged and
// stays empty; an empty slot is still handed to the sound manager, which
// plays nothing. A voice entry without an integer id is logged and left out.
//
// Volumes: the two attack sounds play at 0.5 (melee) and 0.3 (ranged), every
// other sound and every voice at 1.
//
// A fighter's voice starts 0.6 s of game time after its request, on the tween
// manager (it stands still while the tweens are paused). A request first
// stops the voice that has already started; a pending voice is never
// cancelled, so two requests 0.3 s apart both play, overlapping, and
// soundCharacterId ends up holding the later one.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace KIT::Template::Scripts {

struct SoundCharacterData {
  engine::AudioClipRef clip;
  int32_t id = 0;  // fighter id: 0 to 10 ranged, 100 to 110 melee
};

class GameSound {
 public:
  static constexpr float kVoiceDelay = 0.6f;  // seconds of game time
  static constexpr float kMeleeAtkVolume = 0.5f;
  static constexpr float kRangeAtkVolume = 0.3f;

  // The loaded catalogue, kept for the whole run. The first read loads the
  // resource "GameSound" through KitResource; a missing or unreadable asset
  // raises KitResource's NullReferenceError, and the next read tries again.
  static GameSound& Instance();

  // Authored clips, one per sound event.
  engine::AudioClipRef tapUISfx;
  engine::AudioClipRef startFightSfx;
  engine::AudioClipRef meleeAtkSfx;
  engine::AudioClipRef rangeAtkSfx;
  engine::AudioClipRef purchaseCharacterSfx;
  engine::AudioClipRef mergeSfx;
  engine::AudioClipRef newPopupSfx;
  engine::AudioClipRef newEnvironmentSfx;
  engine::AudioClipRef victorySfx;
  engine::AudioClipRef winPopupSfx;
  engine::AudioClipRef losePopupSfx;
  engine::AudioClipRef collectionCoinSfx;
  engine::AudioClipRef dropCharacterSfx;
  // Fighter voices; a lookup takes the first entry with the id.
  std::vector<SoundCharacterData> soundDatas;

  // Sound manager ids, -1 for none: the last fighter voice started and the
  // new-fighter popup's sound.
  int32_t soundCharacterId = -1;
  int32_t soundNewPopupCharacter = -1;

  void TapUISfx();
  void StartFightSfx();
  void MeleeAtkSfx();
  void RangeAtkSfx();
  void PurchaseCharacterSfx();
  void MergeSfx();
  void NewPopupSfx();  // keeps its id in soundNewPopupCharacter
  void NewEnvironmentSfx();
  void VictorySfx();
  void WinPopupSfx();
  void LosePopupSfx();
  void CollectionCoinSfx();
  void DropCharacter();

  // Stops the new-fighter popup's sound if it still plays; then -1.
  void StopNewPopupSfx();

  // Stops the voice already started, then plays the first voice of fighter
  // `id` kVoiceDelay later and keeps its id (-1 when sound is off). An id
  // without a voice plays nothing.
  void PlayCharacterSound(int id);
};

}  // namespace KIT::Template::Scripts
