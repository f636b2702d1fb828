/*
 * Turns a JSON catalogue of clip paths into one shared sound object and plays its clips by event.
 * A loader is registered with the resource system during static initialisation; the first
 * Instance() call has KitResource load the asset, LoadGameSound parses the text, CatalogueReader
 * fills the object, and the result stays in the runtime's state. The event methods pass their clip
 * to KitSetting::PlayUISfx. Only the new-fighter popup's sound and the fighter voices keep the
 * returned id, because only these are stopped again later.
 */
#include "framework/core/GameSound.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/core/KitResource.h"
#include "framework/core/KitSetting.h"
#include "framework/tween/Tween.h"

namespace KIT::Template::Scripts {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kAssetPath = "GameSound";

// Ties a JSON member name to the GameSound field it fills, through a pointer to member, so that
// Read can handle the plain slots in one loop. A new sound event needs both its field and a row in
// kSlots; without the row its clip stays empty.
struct Slot {
  const char* name;
  engine::AudioClipRef GameSound::*clip;
};

// The clip slots in the order the asset lists them.
constexpr Slot kSlots[] = {
    {"tapUISfx", &GameSound::tapUISfx},
    {"startFightSfx", &GameSound::startFightSfx},
    {"meleeAtkSfx", &GameSound::meleeAtkSfx},
    {"rangeAtkSfx", &GameSound::rangeAtkSfx},
    {"purchaseCharacterSfx", &GameSound::purchaseCharacterSfx},
    {"mergeSfx", &GameSound::mergeSfx},
    {"newPopupSfx", &GameSound::newPopupSfx},
    {"newEnvironmentSfx", &GameSound::newEnvironmentSfx},
    {"victorySfx", &GameSound::victorySfx},
    {"winPopupSfx", &GameSound::winPopupSfx},
    {"losePopupSfx", &GameSound::losePopupSfx},
    {"collectionCoinSfx", &GameSound::collectionCoinSfx},
    {"dropCharacterSfx", &GameSound::dropCharacterSfx},
};

// Reads the asset's clip paths; a recipe named by several entries (the
// voices of one band) is loaded once and shared.
class CatalogueReader {
 public:
  explicit CatalogueReader(std::string asset) : asset_(std::move(asset)) {}

  std::shared_ptr<GameSound> Read(const Json& root) {
    auto sound = std::make_shared<GameSound>();
    // For a slot the JSON key doubles as the label in warnings; voices pass a longer label, such
    // as soundDatas[2].clip.
    for (const Slot& slot : kSlots) sound.get()->*slot.clip = Clip(root, slot.name, slot.name);
    ReadVoices(root, *sound);
    return sound;
  }

 private:
  engine::AudioClipRef Clip(const Json& owner, const char* member, const std::string& where) {
    auto it = owner.find(member);
    if (it == owner.end() || !it->is_string()) {
      Warn(where + (it == owner.end() ? " names no clip" : " is not a resource path") + "; it stays silent");
      return nullptr;
    }
    const std::string path = it->get<std::string>();
    // A path is loaded once per reader even when the load fails: the empty clip stays in the map,
    // so a second entry with that path warns again but does not load again.
    auto [loaded, fresh] = clips_.try_emplace(path);
    if (fresh) loaded->second = engine::LoadAudioClip(path);
    if (!loaded->second) Warn(where + ": no clip at \"" + path + "\"; it stays silent");
    return loaded->second;
  }

  void ReadVoices(const Json& root, GameSound& sound) {
    auto list = root.find("soundDatas");
    if (list == root.end()) return;
    if (!list->is_array()) {
      Warn("soundDatas is not a list; no fighter has a voice");
      return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& entry = (*list)[i];
      const std::string where = "soundDatas[" + std::to_string(i) + "]";
      int32_t id = 0;
      if (!entry.is_object() || !FighterId(entry, id)) {
        Warn(where + " has no fighter id; left out");
        continue;
      }
      // An entry with a valid id but no usable clip is still listed, with an empty clip. It
      // therefore still hides later entries with the same id from PlayCharacterSound.
      sound.soundDatas.push_back({Clip(entry, "clip", where + ".clip"), id});
    }
  }

  // Accepts only JSON integers that fit int32_t and leaves `id` untouched otherwise. For example 7
  // passes, 7.0 and "7" fail on their type, and 3000000000 fails on the range.
  static bool FighterId(const Json& entry, int32_t& id) {
    auto it = entry.find("id");
    if (it == entry.end() || !it->is_number_integer()) return false;
    // Unsigned values are tested as uint64_t first: 18446744073709551615 read as int64_t would
    // turn into -1 and pass the signed range test.
    if (it->is_number_unsigned()) {
      if (it->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
    } else if (it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
      return false;
    }
    id = it->get<int32_t>();
    return true;
  }

  void Warn(const std::string& what) const { engine::Log::Warning("GameSound \"" + asset_ + "\": " + what); }

  std::string asset_;
  std::unordered_map<std::string, engine::AudioClipRef> clips_;
};

std::shared_ptr<const GameSound> LoadGameSound(const std::string& path) {
  auto text = engine::Resources::Load<engine::TextAsset>(path);
  if (!text) return nullptr;
  // With exceptions switched off, broken text gives a discarded value instead of a throw; the next
  // test turns that into a logged error and a null result.
  Json root = Json::parse(text->text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Error("GameSound \"" + path + "\": not a JSON object");
    return nullptr;
  }
  return CatalogueReader(path).Read(root);
}

// The value itself is not read; the constant exists so that its initialiser registers the loader.
const bool registered = [] {
  engine::Resources::RegisterLoader<GameSound>(LoadGameSound);
  return true;
}();

struct GameSoundState {
  std::shared_ptr<GameSound> instance;
};

}  // namespace

GameSound& GameSound::Instance() {
  auto& state = engine::Runtime::Current().Global<GameSoundState>();
  if (!state.instance) {
    // The loader makes every catalogue as a mutable object; the resource
    // cache only hands it out as const.
    state.instance = std::const_pointer_cast<GameSound>(KitResource::LoadInstance<GameSound>(kAssetPath));
  }
  return *state.instance;
}

void GameSound::TapUISfx() { KitSetting::PlayUISfx(tapUISfx, 1); }
void GameSound::StartFightSfx() { KitSetting::PlayUISfx(startFightSfx, 1); }
void GameSound::MeleeAtkSfx() { KitSetting::PlayUISfx(meleeAtkSfx, kMeleeAtkVolume); }
void GameSound::RangeAtkSfx() { KitSetting::PlayUISfx(rangeAtkSfx, kRangeAtkVolume); }
void GameSound::PurchaseCharacterSfx() { KitSetting::PlayUISfx(purchaseCharacterSfx, 1); }
void GameSound::MergeSfx() { KitSetting::PlayUISfx(mergeSfx, 1); }
void GameSound::NewPopupSfx() { soundNewPopupCharacter = KitSetting::PlayUISfx(newPopupSfx, 1); }
void GameSound::NewEnvironmentSfx() { KitSetting::PlayUISfx(newEnvironmentSfx, 1); }
void GameSound::VictorySfx() { KitSetting::PlayUISfx(victorySfx, 1); }
void GameSound::WinPopupSfx() { KitSetting::PlayUISfx(winPopupSfx, 1); }
void GameSound::LosePopupSfx() { KitSetting::PlayUISfx(losePopupSfx, 1); }
void GameSound::CollectionCoinSfx() { KitSetting::PlayUISfx(collectionCoinSfx, 1); }
void GameSound::DropCharacter() { KitSetting::PlayUISfx(dropCharacterSfx, 1); }

void GameSound::StopNewPopupSfx() {
  engine::SoundManager::Instance().Stop(soundNewPopupCharacter);  // an ended sound is no longer known
  soundNewPopupCharacter = -1;
}

// The stop comes before the lookup, so a request for an id without a voice still silences the
// current one. The clip is captured by copy, and soundCharacterId changes only when the delay
// ends; until then it holds the id that was just stopped.
void GameSound::PlayCharacterSound(int id) {
  engine::SoundManager::Instance().Stop(soundCharacterId);
  for (const SoundCharacterData& voice : soundDatas) {
    if (voice.id != id) continue;
    // The catalogue lives for the whole run, as does the tween manager.
    Tween::Wait(kVoiceDelay, [this, clip = voice.clip] { soundCharacterId = KitSetting::PlayUISfx(clip, 1); });
    return;
  }
}

}  // namespace KIT::Template::Scripts
