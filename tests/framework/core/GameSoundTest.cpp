/*
 * Plays the catalogue's sounds into a headless device and reads back which voices run, at what
 * volume and under which ids. The fixtures stack up: a run with a readable device, then an assets
 * folder of generated tones, then fighters' voices on top. A test writes its catalogue first and
 * calls GameSound::Instance() afterwards, because that call loads the asset and logs its faults.
 * Time moves when a test steps the backend, which lets the delayed voices be checked on both sides
 * of their delay. The last test reads the real catalogue instead of a generated one.
 */
#include "framework/core/GameSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "framework/core/KitErrors.h"
#include "framework/core/KitSetting.h"
#include "framework/tween/TweenManager.h"

namespace KIT::Template::Scripts {
namespace {

using engine::HeadlessAudioDevice;
using engine::HeadlessBackend;
using engine::SoundManager;

// A clean run whose sound manager plays into a headless device the test
// reads, with sound switched on.
class GameSoundRun : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto owned = std::make_unique<HeadlessAudioDevice>();
    // The raw pointer is taken before the move, since the sound manager owns the device from then
    // on. It may be used only while the manager keeps this device.
    device = owned.get();
    SoundManager::Instance().UseDevice(std::move(owned));
    KitSetting::SetPlaySound(true);
  }

  // Each voice now playing, by the resource path of its clip.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& v : device->Voices()) names.push_back(v.clip->name);
    return names;
  }
  // The voice at the end of the device's list, or null when nothing plays. It points into that
  // list, so ask again after anything that starts or ends a voice.
  const HeadlessAudioDevice::Voice* Newest() const {
    return device->Voices().empty() ? nullptr : &device->Voices().back();
  }

  static void StepSeconds(float seconds) { HeadlessBackend::StepSeconds(seconds, 0.1f); }

  HeadlessAudioDevice* device = nullptr;
};

// A run over an assets folder of the test's own: a GameSound asset and
// recipes written by the test. Every recipe is a long tone that a stop ends
// at once, so what plays and what was stopped can be read at any moment.
class GameSoundAssets : public GameSoundRun {
 protected:
  void SetUp() override {
    GameSoundRun::SetUp();
    // The environment belongs to the whole process and outlives the test, so the old value is kept
    // for TearDown. The optional tells a variable that was unset from one that was set to an empty
    // text.
    if (const char* old = std::getenv("MF_ASSETS_DIR")) oldAssets_ = old;
    assets_ = dataFolder() / "assets";
    std::filesystem::create_directories(assets_ / "Sounds");
    // Must happen before the first GameSound::Instance() of the test, which looks for its
    // catalogue in this folder.
    setenv("MF_ASSETS_DIR", assets_.c_str(), 1);
  }
  void TearDown() override {
    if (oldAssets_) {
      setenv("MF_ASSETS_DIR", oldAssets_->c_str(), 1);
    } else {
      unsetenv("MF_ASSETS_DIR");
    }
    GameSoundRun::TearDown();
  }

  // Replaces a file that already exists, which lets a test spoil one recipe after writing a full
  // catalogue. It creates no folders: Sounds is there from SetUp, and a path into another
  // subfolder would write nothing.
  void WriteFile(const std::string& relative, const std::string& text) const {
    std::ofstream(assets_ / relative) << text;
  }
  // "Sounds/<name>": a tone of its own pitch lasting 3 s.
  std::string Recipe(const std::string& name) {
    // The counter gives each recipe of a test another pitch: 200, then 237, then 274. The 3 s
    // length outlasts the steps the tests take after a sound starts, so a voice missing from the
    // list was stopped and did not run out.
    const int freq = 200 + 37 * recipes_++;
    WriteFile("Sounds/" + name + ".json",
              R"({"fadeOut": 0, "layers": [{"notes": [{"freq": )" + std::to_string(freq) + R"(, "duration": 3}]}]})");
    return "Sounds/" + name;
  }
  void WriteCatalogue(const std::string& json) const { WriteFile("GameSound.json", json); }

  // A catalogue whose every slot names a recipe called after the slot, and
  // whose voices are `voices` (a JSON list).
  void WriteFullCatalogue(const std::string& voices = "[]") {
    // Each slot's entry ends in a comma and soundDatas closes the object, so no comma is left
    // dangling. The result reads {"tapUISfx": "Sounds/tapUISfx", ..., "soundDatas": []}, and the
    // recipe files are written while the text is built.
    std::string json = "{";
    for (const char* slot : kSlotNames) json.append("\"").append(slot).append("\": \"").append(Recipe(slot)).append("\", ");
    WriteCatalogue(json + "\"soundDatas\": " + voices + "}");
  }

  // These serve both as the catalogue's JSON keys and as the names of the recipe files, so a
  // playing clip's path tells which slot it came from.
  static constexpr const char* kSlotNames[] = {
      "tapUISfx",   "startFightSfx", "meleeAtkSfx",  "rangeAtkSfx",       "purchaseCharacterSfx",
      "mergeSfx",   "newPopupSfx",   "newEnvironmentSfx", "victorySfx",  "winPopupSfx",
      "losePopupSfx", "collectionCoinSfx", "dropCharacterSfx"};

 private:
  std::filesystem::path assets_;
  std::optional<std::string> oldAssets_;
  int recipes_ = 0;
};

// ---- the catalogue's operations ----

struct OperationCase {
  const char* operation;
  // A member pointer lets one test body run all the operations of the table.
  void (GameSound::*play)();
  const char* clip;  // the slot whose clip it plays
  float volume;
};
// GoogleTest finds this by argument lookup and prints the operation's name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.operation; }

class GameSoundOperation : public GameSoundAssets, public ::testing::WithParamInterface<OperationCase> {};

// Runs once for each row of the table below, with a new fixture and catalogue each time.
TEST_P(GameSoundOperation, PlaysItsSlotOnTheInterfaceChannelAtItsVolume) {
  const OperationCase& c = GetParam();
  WriteFullCatalogue();
  GameSound& sound = GameSound::Instance();

  (sound.*c.play)();

  // An assertion that ends the test, because Newest() is null when nothing plays and the next
  // lines read through it.
  ASSERT_EQ(device->Voices().size(), 1u);
  EXPECT_EQ(Newest()->clip->name, std::string("Sounds/") + c.clip);
  EXPECT_FLOAT_EQ(Newest()->volume, c.volume);
  EXPECT_FALSE(Newest()->loop);
  // Interface sounds follow the sound switch's interface-sound volume.
  SoundManager::Instance().SetGlobalVolume(engine::AudioChannel::UISound, 0.5f);
  // The voice already playing is rescaled, without a new play call. MeleeAtkSfx at 0.5 drops to
  // 0.25, and an operation at 1.0 drops to 0.5.
  EXPECT_FLOAT_EQ(Newest()->volume, 0.5f * c.volume);
  // An interface sound must not claim the id that names the fighter's voice, or the next voice
  // request would stop the wrong sound.
  EXPECT_EQ(sound.soundCharacterId, -1);
}

// The two attack sounds are the quieter ones, at 0.5 and 0.3. The last argument names each test
// after its operation, so these names must stay unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, GameSoundOperation,
    ::testing::Values(OperationCase{"TapUISfx", &GameSound::TapUISfx, "tapUISfx", 1.0f},
                      OperationCase{"StartFightSfx", &GameSound::StartFightSfx, "startFightSfx", 1.0f},
                      OperationCase{"MeleeAtkSfx", &GameSound::MeleeAtkSfx, "meleeAtkSfx", 0.5f},
                      OperationCase{"RangeAtkSfx", &GameSound::RangeAtkSfx, "rangeAtkSfx", 0.3f},
                      OperationCase{"PurchaseCharacterSfx", &GameSound::PurchaseCharacterSfx,
                                    "purchaseCharacterSfx", 1.0f},
                      OperationCase{"MergeSfx", &GameSound::MergeSfx, "mergeSfx", 1.0f},
                      OperationCase{"NewPopupSfx", &GameSound::NewPopupSfx, "newPopupSfx", 1.0f},
                      OperationCase{"NewEnvironmentSfx", &GameSound::NewEnvironmentSfx, "newEnvironmentSfx", 1.0f},
                      OperationCase{"VictorySfx", &GameSound::VictorySfx, "victorySfx", 1.0f},
                      OperationCase{"WinPopupSfx", &GameSound::WinPopupSfx, "winPopupSfx", 1.0f},
                      OperationCase{"LosePopupSfx", &GameSound::LosePopupSfx, "losePopupSfx", 1.0f},
                      OperationCase{"CollectionCoinSfx", &GameSound::CollectionCoinSfx, "collectionCoinSfx", 1.0f},
                      OperationCase{"DropCharacter", &GameSound::DropCharacter, "dropCharacterSfx", 1.0f}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(GameSoundAssets, WithSoundOffNothingPlaysAndTheKeptIdsStayNone) {
  // The spliced text becomes [{"clip": "Sounds/voice", "id": 100}]. Recipe() runs while the
  // argument is built, so the tone file exists before the catalogue that names it.
  WriteFullCatalogue(R"([{"clip": ")" + Recipe("voice") + R"(", "id": 100}])");
  GameSound& sound = GameSound::Instance();
  sound.PlayCharacterSound(100);  // pending while the switch goes off
  KitSetting::SetPlaySound(false);

  for (auto play : {&GameSound::TapUISfx, &GameSound::StartFightSfx, &GameSound::MeleeAtkSfx,
                    &GameSound::RangeAtkSfx, &GameSound::PurchaseCharacterSfx, &GameSound::MergeSfx,
                    &GameSound::NewPopupSfx, &GameSound::NewEnvironmentSfx, &GameSound::VictorySfx,
                    &GameSound::WinPopupSfx, &GameSound::LosePopupSfx, &GameSound::CollectionCoinSfx,
                    &GameSound::DropCharacter})
    (sound.*play)();
  // One second is longer than a voice's delay, so the request made before the switch went off has
  // come due by now. Its silence shows that the switch counts when the voice would start, not just
  // when it is requested.
  StepSeconds(1.0f);

  EXPECT_TRUE(Playing().empty());
  EXPECT_EQ(sound.soundNewPopupCharacter, -1);
  EXPECT_EQ(sound.soundCharacterId, -1);
}

TEST_F(GameSoundAssets, StopNewPopupSfxStopsThePopupSoundAndForgetsIt) {
  WriteFullCatalogue();
  GameSound& sound = GameSound::Instance();
  sound.StopNewPopupSfx();  // nothing to stop yet
  EXPECT_EQ(sound.soundNewPopupCharacter, -1);

  // A second sound that must survive, to show that the stop reaches the popup's voice alone.
  sound.MergeSfx();
  sound.NewPopupSfx();
  const int popup = sound.soundNewPopupCharacter;
  ASSERT_NE(popup, -1);
  EXPECT_TRUE(SoundManager::Instance().IsPlaying(popup));

  sound.StopNewPopupSfx();
  EXPECT_FALSE(SoundManager::Instance().IsPlaying(popup));
  EXPECT_EQ(Playing(), std::vector<std::string>{"Sounds/mergeSfx"});
  EXPECT_EQ(sound.soundNewPopupCharacter, -1);
}

// ---- the fighters' voices ----

class GameSoundVoices : public GameSoundAssets {
 protected:
  void SetUp() override {
    GameSoundAssets::SetUp();
    // Three tones for two ids: the last entry repeats id 100 with another clip, so a test can tell
    // which of the two entries is used.
    const std::string melee = Recipe("voiceMelee"), ranged = Recipe("voiceRanged"), second = Recipe("voiceSecond");
    WriteFullCatalogue(R"([{"clip": ")" + melee + R"(", "id": 100}, {"clip": ")" + ranged +
                       R"(", "id": 0}, {"clip": ")" + second + R"(", "id": 100}])");
  }
  GameSound& sound() { return GameSound::Instance(); }
  bool IsPlaying(int id) const { return SoundManager::Instance().IsPlaying(id); }
};

// The checks bracket the delay between 0.5 and 0.7 s. The first request is made at 0 s and is
// heard by 0.7 s; the second is made at 0.3 s, is still silent at 0.7 s and is heard by 1.0 s. A
// later request therefore neither cancels nor restarts one that is waiting.
TEST_F(GameSoundVoices, TwoCloseRequestsBothPlayEachAfterItsOwnDelay) {
  sound().PlayCharacterSound(100);
  StepSeconds(0.3f);
  sound().PlayCharacterSound(0);
  StepSeconds(0.2f);  // 0.5 s
  EXPECT_TRUE(Playing().empty());
  // The id is set when a voice starts, not when it is requested.
  EXPECT_EQ(sound().soundCharacterId, -1);

  StepSeconds(0.2f);  // 0.7 s: the first voice, the second still waits
  EXPECT_EQ(Playing(), std::vector<std::string>{"Sounds/voiceMelee"});
  const int first = sound().soundCharacterId;
  EXPECT_TRUE(IsPlaying(first));
  EXPECT_FLOAT_EQ(Newest()->volume, 1.0f);

  StepSeconds(0.3f);  // 1.0 s: both, overlapping; the id is the later one's
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Sounds/voiceMelee", "Sounds/voiceRanged"}));
  const int second = sound().soundCharacterId;
  EXPECT_NE(second, first);
  EXPECT_TRUE(IsPlaying(first));

  // A third request stops only the voice the id names.
  sound().PlayCharacterSound(0);
  EXPECT_TRUE(IsPlaying(first));
  EXPECT_FALSE(IsPlaying(second));
  // The id still names the stopped voice until the new one starts, so a kept id does not prove
  // that something is playing.
  EXPECT_EQ(sound().soundCharacterId, second);
  StepSeconds(0.7f);
  // The list reads as before, but its second voice is a new one. The first began by 0.7 s and is
  // still inside its 3 s at 1.7 s.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Sounds/voiceMelee", "Sounds/voiceRanged"}));
  EXPECT_TRUE(IsPlaying(sound().soundCharacterId));
}

TEST_F(GameSoundVoices, AnIdWithoutVoiceStopsTheVoiceAndPlaysNothing) {
  sound().PlayCharacterSound(0);
  StepSeconds(0.7f);
  const int playing = sound().soundCharacterId;
  ASSERT_TRUE(IsPlaying(playing));

  // No entry has id 7. The request still stops the current voice at once, before any delay.
  sound().PlayCharacterSound(7);
  EXPECT_FALSE(IsPlaying(playing));
  StepSeconds(1.0f);
  EXPECT_TRUE(Playing().empty());
  // The id of the stopped voice stays, unlike StopNewPopupSfx, which sets its own id back to -1.
  EXPECT_EQ(sound().soundCharacterId, playing);
}

TEST_F(GameSoundVoices, OnlyTheFirstEntryOfAnIdIsPlayed) {
  // Both voiceMelee and voiceSecond carry id 100, and the earlier entry wins.
  sound().PlayCharacterSound(100);
  StepSeconds(0.7f);
  EXPECT_EQ(Playing(), std::vector<std::string>{"Sounds/voiceMelee"});
}

// The delay counts unpaused time: 0.3 s before the pause and 0.2 s after it make 0.5 s, still
// silent, and another 0.2 s make 0.7 s. The 2 s spent paused add nothing.
TEST_F(GameSoundVoices, ThePendingVoiceWaitsWhileTheTweensArePaused) {
  sound().PlayCharacterSound(0);
  StepSeconds(0.3f);
  TweenManager::Instance().PauseAll();
  StepSeconds(2.0f);
  EXPECT_TRUE(Playing().empty());
  TweenManager::Instance().ResumeAll();
  StepSeconds(0.2f);
  EXPECT_TRUE(Playing().empty());
  StepSeconds(0.2f);
  EXPECT_EQ(Playing(), std::vector<std::string>{"Sounds/voiceRanged"});
}

// ---- bad assets ----

TEST_F(GameSoundAssets, AMissingClipIsLoggedAndOnlyItsSlotIsSilent) {
  // One catalogue holds five faults: a path without a file, a number where a path belongs, slots
  // left out, a voice whose clip is missing and a voice without an id. Each must be reported
  // without spoiling the sound entries beside it.
  const std::string merge = Recipe("mergeSfx"), voice = Recipe("voice");
  WriteCatalogue(R"({"tapUISfx": "Sounds/nothing_here", "mergeSfx": ")" + merge + R"(", "victorySfx": 7,
      "soundDatas": [{"clip": "Sounds/no_voice", "id": 3}, {"clip": ")" + voice + R"("}, {"clip": ")" + voice +
                 R"(", "id": 4}]})");
  GameSound& sound = GameSound::Instance();

  EXPECT_TRUE(Logged("tapUISfx: no clip at \"Sounds/nothing_here\""));
  EXPECT_TRUE(Logged("victorySfx is not a resource path"));
  EXPECT_TRUE(Logged("startFightSfx names no clip"));
  EXPECT_TRUE(Logged("soundDatas[0].clip: no clip at \"Sounds/no_voice\""));
  EXPECT_TRUE(Logged("soundDatas[1] has no fighter id"));
  // The entry without an id is dropped, while id 3 is kept although its clip is missing. That
  // leaves ids 3 and 4.
  ASSERT_EQ(sound.soundDatas.size(), 2u);

  sound.TapUISfx();
  sound.VictorySfx();
  sound.StartFightSfx();
  sound.NewPopupSfx();
  EXPECT_TRUE(Playing().empty());
  EXPECT_EQ(sound.soundNewPopupCharacter, -1);
  sound.MergeSfx();
  EXPECT_EQ(Playing(), std::vector<std::string>{merge});

  sound.PlayCharacterSound(3);  // an entry without its clip: waits, then plays nothing
  StepSeconds(0.7f);
  EXPECT_EQ(Playing(), std::vector<std::string>{merge});
  EXPECT_EQ(sound.soundCharacterId, -1);
  sound.PlayCharacterSound(4);
  StepSeconds(0.7f);
  EXPECT_EQ(Playing(), (std::vector<std::string>{merge, voice}));
}

// A number too large for a double is a fault of that recipe's text: the
// catalogue loads, and only the slot of that recipe is silent.
TEST_F(GameSoundAssets, ARecipeWithANumberBeyondADoubleSilencesOnlyItsSlot) {
  WriteFullCatalogue();
  WriteFile("Sounds/mergeSfx.json", "{\"fadeOut\": 0,\n \"layers\": [{\"notes\": [{\"freq\": 1e400, \"duration\": 3}]}]}");
  GameSound& sound = GameSound::Instance();
  EXPECT_TRUE(Logged("mergeSfx.json"));
  EXPECT_TRUE(Logged("line 2, column"));
  sound.MergeSfx();
  EXPECT_TRUE(Playing().empty());
  sound.TapUISfx();
  EXPECT_EQ(Playing(), std::vector<std::string>{"Sounds/tapUISfx"});
}

// A failed load is not remembered: each call tries again, so the catalogue can appear later in the
// same run. Once it has loaded, further calls return the same object.
TEST_F(GameSoundAssets, AMissingOrUnreadableCatalogueRaisesTheLoadingErrorUntilItIsThere) {
  const std::string expected =
      "Error load instance Object type KIT::Template::Scripts::GameSound at: Resources/GameSound";
  try {
    GameSound::Instance();
    FAIL() << "no error";
  } catch (const NullReferenceError& e) {
    EXPECT_EQ(std::string(e.what()), expected);
  }

  WriteCatalogue("{ not json");
  // Broken text raises the same error type as a missing file; the log line is what tells the two
  // apart.
  EXPECT_THROW(GameSound::Instance(), NullReferenceError);
  EXPECT_TRUE(Logged("GameSound \"GameSound\": not a JSON object"));

  WriteFullCatalogue();
  GameSound& sound = GameSound::Instance();
  EXPECT_EQ(&GameSound::Instance(), &sound);
  sound.TapUISfx();
  EXPECT_EQ(Playing(), std::vector<std::string>{"Sounds/tapUISfx"});
}

// ---- the shipped catalogue ----

class ShippedCatalogue : public GameSoundRun {};

// Builds on GameSoundRun and not on GameSoundAssets, so the assets folder is not redirected and
// the real catalogue is loaded.
TEST_F(ShippedCatalogue, EveryClipLoadsIsAudibleAndNoTwoSoundAlike) {
  GameSound& sound = GameSound::Instance();
  // Loading reports faults through the log, so any line found here fails the test with its own
  // text.
  for (const auto& [level, message] : logs()) ADD_FAILURE() << message;

  std::map<std::string, engine::AudioClipRef> clips;  // by resource path
  const std::pair<const char*, engine::AudioClipRef> slots[] = {
      {"tapUISfx", sound.tapUISfx},
      {"startFightSfx", sound.startFightSfx},
      {"meleeAtkSfx", sound.meleeAtkSfx},
      {"rangeAtkSfx", sound.rangeAtkSfx},
      {"purchaseCharacterSfx", sound.purchaseCharacterSfx},
      {"mergeSfx", sound.mergeSfx},
      {"newPopupSfx", sound.newPopupSfx},
      {"newEnvironmentSfx", sound.newEnvironmentSfx},
      {"victorySfx", sound.victorySfx},
      {"winPopupSfx", sound.winPopupSfx},
      {"losePopupSfx", sound.losePopupSfx},
      {"collectionCoinSfx", sound.collectionCoinSfx},
      {"dropCharacterSfx", sound.dropCharacterSfx}};
  for (const auto& [slot, clip] : slots) {
    ASSERT_NE(clip, nullptr) << slot;
    // emplace refuses a path that is already in the map, which is how two slots with one clip are
    // caught.
    EXPECT_TRUE(clips.emplace(clip->name, clip).second) << slot << " shares its clip with another slot";
  }
  // Every fighter of both types has a voice of its own type.
  for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}) {
    const SoundCharacterData* voice = nullptr;
    // Takes the first entry with the id, the same one that PlayCharacterSound uses.
    for (const auto& v : sound.soundDatas)
      if (v.id == id && voice == nullptr) voice = &v;
    ASSERT_NE(voice, nullptr) << "fighter " << id;
    ASSERT_NE(voice->clip, nullptr) << "fighter " << id;
    // Ids from 100 up are melee and lower ones ranged: 100 needs "melee" in its clip's path, 10
    // needs "range".
    EXPECT_NE(voice->clip->name.find(id >= 100 ? "melee" : "range"), std::string::npos) << voice->clip->name;
    // Fighters may share a clip. The repeat is ignored here, so a clip is not compared with itself
    // below.
    clips.emplace(voice->clip->name, voice->clip);
  }

  for (auto a = clips.begin(); a != clips.end(); ++a) {
    // The peak is the largest distance from zero on either side, so a loud negative swing counts
    // too.
    int peak = 0;
    for (auto s : a->second->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << a->first << " is hardly audible";
    // Starting after a compares each pair once. Clips under different paths must also differ in
    // their samples, which catches a copied recipe.
    for (auto b = std::next(a); b != clips.end(); ++b)
      EXPECT_NE(a->second->samples, b->second->samples) << a->first << " and " << b->first << " sound alike";
  }
}

}  // namespace
}  // namespace KIT::Template::Scripts
