/*
 * Turns JSON text into a checked SoundRecipe and throws at the first fault. ParseSoundRecipe walks
 * the tree downwards through ParseLayer and ParseNote, handing each the path of its value, which
 * the checks put in front of their message. Defaults travel the same way: a layer's wave and
 * envelope fill a SoundNote that each of its sounding notes starts from. The total length is
 * checked last, since it depends on all layers together.
 */
#include "engine/audio/SoundRecipe.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/storage/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

// Bounds each single time in a recipe as well as the length of the whole clip.
constexpr float kMaxSeconds = 60.0f;
// Half the sample rate is the highest frequency that samples at that rate can represent.
constexpr float kMaxFrequency = kAudioSampleRate / 2.0f;

// Being noreturn lets callers use a value right after a failed check, and lets ParseWave end
// without a return.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw SoundRecipeError(where.empty() ? what : where + ": " + what);
}

std::string Text(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

// Builds paths such as "layers[0].notes"; at the top level, where the path is empty, the name
// stands alone.
std::string Member(const std::string& where, const char* name) {
  return where.empty() ? name : where + "." + name;
}

// Refuses names outside `known`, so that a misspelt member is reported instead of silently leaving
// its default in place.
void CheckObject(const json& j, const std::string& where, std::initializer_list<const char*> known) {
  if (!j.is_object()) Fail(where, "must be an object");
  for (const auto& [key, value] : j.items()) {
    bool found = false;
    for (const char* k : known) found = found || key == k;
    if (!found) Fail(where, "unknown member \"" + key + "\"");
  }
}

// A number member within [min, max] (or above min when open), if present.
std::optional<float> Number(const json& j, const std::string& where, const char* name, float min,
                            float max, bool aboveMin = false) {
  auto it = j.find(name);
  // An absent member is no fault here: the caller either supplies a default or insists on a value.
  // A member that is present but null does fail, as it is not a number.
  if (it == j.end()) return std::nullopt;
  const std::string at = Member(where, name);
  const auto range = [&] {
    return (aboveMin ? "above " : "from ") + Text(min) + " to " + Text(max);
  };
  if (!it->is_number()) Fail(at, "must be a number " + range());
  const double v = it->get<double>();
  // Compared as a double, before narrowing: 60.0000001 would round to 60 as a float and slip under
  // the limit.
  if (!std::isfinite(v) || v > max || (aboveMin ? v <= min : v < min)) Fail(at, "must be a number " + range());
  return static_cast<float>(v);
}

Waveform ParseWave(const json& j, const std::string& where) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s == "sine") return Waveform::Sine;
    if (s == "square") return Waveform::Square;
    if (s == "triangle") return Waveform::Triangle;
    if (s == "saw") return Waveform::Saw;
    if (s == "noise") return Waveform::Noise;
  }
  Fail(where, "must be one of \"sine\", \"square\", \"triangle\", \"saw\", \"noise\"");
}

// `e` arrives holding the inherited values and only the named fields are replaced. If the layer
// sets release 0.1 and the note only attack 0.01, the note ends up with both.
Envelope ParseEnvelope(const json& j, const std::string& where, Envelope e) {
  CheckObject(j, where, {"attack", "decay", "sustain", "release"});
  e.attack = Number(j, where, "attack", 0, kMaxSeconds).value_or(e.attack);
  e.decay = Number(j, where, "decay", 0, kMaxSeconds).value_or(e.decay);
  e.sustain = Number(j, where, "sustain", 0, 1).value_or(e.sustain);
  e.release = Number(j, where, "release", 0, kMaxSeconds).value_or(e.release);
  return e;
}

// A pitch given either in Hz under `hz` or as a note name under `name`.
std::optional<float> Pitch(const json& j, const std::string& where, const char* hz, const char* name) {
  const bool hasHz = j.contains(hz), hasName = j.contains(name);
  if (hasHz && hasName) Fail(where, std::string("give \"") + hz + "\" or \"" + name + "\", not both");
  if (hasHz) return Number(j, where, hz, 0, kMaxFrequency, true);
  if (!hasName) return std::nullopt;
  const std::string at = Member(where, name);
  // Indexing a const json object needs the key to exist, which hasName has established by now.
  if (!j[name].is_string()) Fail(at, "must be a note name such as \"A4\"");
  float f = 0;
  try {
    f = NoteFrequency(j[name].get<std::string>());
  } catch (const SoundRecipeError& e) {
    // NoteFrequency knows only the name, so its error is thrown again with the place in the recipe
    // added.
    Fail(at, e.what());
  }
  // NoteFrequency has no upper limit of its own, so a name has to be held to the sample rate here.
  if (f >= kMaxFrequency) Fail(at, "is above the highest frequency that can be played");
  return f;
}

SoundNote ParseNote(const json& j, const std::string& where, const SoundNote& defaults) {
  if (j.is_object() && j.contains("rest")) {
    // A rest allows no other member, so a volume or wave beside it is an error rather than
    // ignored.
    CheckObject(j, where, {"rest"});
    SoundNote rest;
    rest.rest = true;
    // The dereference holds because "rest" is known to be present, and Number throws for a bad
    // value instead of returning nothing.
    rest.duration = *Number(j, where, "rest", 0, kMaxSeconds, true);
    return rest;
  }
  CheckObject(j, where, {"wave", "freq", "note", "slideTo", "slideToNote", "duration", "volume", "envelope"});
  SoundNote n = defaults;
  if (j.contains("wave")) n.wave = ParseWave(j["wave"], Member(where, "wave"));
  const std::optional<float> pitch = Pitch(j, where, "freq", "note");
  // Tested after the wave is settled, so a note that inherits noise from its layer needs no pitch
  // either.
  if (!pitch && n.wave != Waveform::Noise) Fail(where, "needs a pitch: \"freq\" or \"note\"");
  n.frequency = pitch.value_or(0);
  const std::optional<float> slide = Pitch(j, where, "slideTo", "slideToNote");
  // The synthesiser bends by the ratio of target to start frequency, which a start of 0 would make
  // a division by zero.
  if (slide && !pitch) Fail(where, "a slide needs a pitch to start from");
  n.slideTo = slide.value_or(0);
  const std::optional<float> duration = Number(j, where, "duration", 0, kMaxSeconds, true);
  if (!duration) Fail(where, "needs a \"duration\"");
  n.duration = *duration;
  // Not taken from the layer: the layer's volume is multiplied in when the note is placed, so
  // inheriting it would apply it twice.
  n.volume = Number(j, where, "volume", 0, 1).value_or(1);
  if (j.contains("envelope")) n.envelope = ParseEnvelope(j["envelope"], Member(where, "envelope"), n.envelope);
  return n;
}

SoundLayer ParseLayer(const json& j, const std::string& where) {
  CheckObject(j, where, {"start", "repeat", "volume", "wave", "envelope", "notes"});
  SoundLayer layer;
  layer.start = Number(j, where, "start", 0, kMaxSeconds).value_or(0);
  if (j.contains("repeat")) {
    const json& r = j["repeat"];
    // Also refuses 2.0, which the JSON library holds as a floating-point number. The range is
    // checked before the value is read as an int.
    if (!r.is_number_integer() || r.get<long long>() < 1 || r.get<long long>() > 1000)
      Fail(Member(where, "repeat"), "must be a whole number from 1 to 1000");
    layer.repeat = r.get<int>();
  }
  layer.volume = Number(j, where, "volume", 0, 1).value_or(1);
  SoundNote defaults;
  if (j.contains("wave")) defaults.wave = ParseWave(j["wave"], Member(where, "wave"));
  // The empty braces start from Envelope's own defaults, the last step of the chain from note to
  // layer to default.
  if (j.contains("envelope")) defaults.envelope = ParseEnvelope(j["envelope"], Member(where, "envelope"), {});
  const std::string at = Member(where, "notes");
  auto notes = j.find("notes");
  if (notes == j.end() || !notes->is_array() || notes->empty()) Fail(at, "must be a list of at least one note");
  for (std::size_t i = 0; i < notes->size(); ++i)
    layer.notes.push_back(ParseNote((*notes)[i], at + "[" + std::to_string(i) + "]", defaults));
  return layer;
}

}  // namespace

// Counts semitones from C and measures the distance to A4, which is number 69. "C#5" gives
// semitone 1 and 12 * 6 + 1 = 73, four above A4, so 440 * 2^(4/12), about 554.4 Hz.
float NoteFrequency(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const auto bad = [&] { return SoundRecipeError("\"" + std::string(name) + "\" is not a note name such as \"A4\", \"C#5\" or \"Eb3\""); };
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
  int semitone = kSemitone[name[0] - 'A'];
  std::size_t i = 1;
  // The semitone may leave 0..11 and still come out right: "Cb4" gives -1 and number 59, the same
  // as "B3".
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  const std::string_view octaveText = name.substr(i);
  // Exactly one digit must remain, so "A#", "A10" and "C##4" are all refused.
  if (octaveText.size() != 1 || octaveText[0] < '0' || octaveText[0] > '9') throw bad();
  const int midi = 12 * (octaveText[0] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

SoundRecipe ParseSoundRecipe(std::string_view text) {
  std::string fault;
  std::optional<json> parsed = ParseJsonText(text, fault);
  if (!parsed) Fail("", "not valid JSON (" + fault + ")");
  const json& j = *parsed;
  CheckObject(j, "", {"volume", "fadeOut", "layers"});
  SoundRecipe recipe;
  recipe.volume = Number(j, "", "volume", 0, 1).value_or(1);
  recipe.fadeOut = Number(j, "", "fadeOut", 0, kMaxSeconds).value_or(recipe.fadeOut);
  auto layers = j.find("layers");
  if (layers == j.end() || !layers->is_array() || layers->empty())
    Fail("layers", "must be a list of at least one layer");
  for (std::size_t i = 0; i < layers->size(); ++i)
    recipe.layers.push_back(ParseLayer((*layers)[i], "layers[" + std::to_string(i) + "]"));
  bool sounds = false;
  for (const SoundLayer& layer : recipe.layers)
    for (const SoundNote& note : layer.notes) sounds = sounds || !note.rest;
  if (!sounds) Fail("layers", "hold only rests; a sound needs at least one note");
  // Members within their limits can still add up to too much: a 1 s note repeated 100 times lasts
  // 100 s. SampleCount only adds up times and renders nothing, so measuring such a recipe needs no
  // buffer.
  const double seconds = static_cast<double>(SampleCount(recipe)) / kAudioSampleRate;
  if (seconds > kMaxSeconds)
    Fail("", "the sound is " + Text(seconds) + " s long; at most " + Text(kMaxSeconds) + " s");
  return recipe;
}

}  // namespace engine
