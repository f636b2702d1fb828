/*
 * Pins down which recipe texts the parser takes and what it makes of them. A bad recipe is refused
 * by throwing SoundRecipeError, whose message names the member at fault by its path, so the table
 * of bad recipes checks the words as well as the refusal. Good recipes are checked for how notes
 * fill in what they leave out from their layer, and note names for the frequency they stand for.
 */
#include "engine/audio/SoundRecipe.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct MalformedCase {
  const char* name;
  const char* json;
  // Looked for anywhere in the message, so the wording around it may change without breaking the
  // case.
  const char* reason;  // part of the error message
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }


class MalformedRecipeTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRecipeTest, IsRefusedSayingWhatAndWhere) {
  const MalformedCase& c = GetParam();
  // Caught by hand because the message is examined too; an exception of another type escapes and
  // fails the test.
  try {
    ParseSoundRecipe(c.json);
    // Reached when the parser has accepted the text.
    FAIL() << "accepted " << c.json;
  } catch (const SoundRecipeError& e) {
    EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, MalformedRecipeTest,
    ::testing::Values(
        MalformedCase{"NotJson", R"({"layers": [)", "not valid JSON"},
        MalformedCase{"NumberBeyondADouble",
                      "{\"volume\": 0.5,\n \"fadeOut\": 1e400, \"layers\": [{\"notes\": [{\"freq\": 440, \"duration\": 1}]}]}",
                      "not valid JSON (line 2, column 13: number overflow parsing"},
        MalformedCase{"NestedWithoutEnd", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                                          "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                      "nested deeper than"},
        MalformedCase{"NotAnObject", R"([1, 2])", "must be an object"},
        MalformedCase{"NoLayers", R"({"volume": 1})", "layers: must be a list"},
        MalformedCase{"EmptyLayers", R"({"layers": []})", "layers: must be a list"},
        MalformedCase{"UnknownTopMember", R"({"layer": []})", "unknown member \"layer\""},
        MalformedCase{"NoNotes", R"({"layers": [{"wave": "sine"}]})", "layers[0].notes: must be a list"},
        MalformedCase{"MisspeltNoteMember",
                      R"({"layers": [{"notes": [{"freq": 440, "duration": 1}, {"frequency": 440, "duration": 1}]}]})",
                      "layers[0].notes[1]: unknown member \"frequency\""},
        MalformedCase{"NoDuration", R"({"layers": [{"notes": [{"freq": 440}]}]})", "needs a \"duration\""},
        MalformedCase{"ZeroDuration", R"({"layers": [{"notes": [{"freq": 440, "duration": 0}]}]})",
                      "layers[0].notes[0].duration: must be a number above 0"},
        MalformedCase{"DurationAsText", R"({"layers": [{"notes": [{"freq": 440, "duration": "1"}]}]})",
                      "duration: must be a number"},
        MalformedCase{"NoPitch", R"({"layers": [{"notes": [{"duration": 1}]}]})", "needs a pitch"},
        MalformedCase{"TwoPitches", R"({"layers": [{"notes": [{"freq": 440, "note": "A4", "duration": 1}]}]})",
                      "not both"},
        MalformedCase{"BadNoteName", R"({"layers": [{"notes": [{"note": "H4", "duration": 1}]}]})",
                      "notes[0].note: \"H4\" is not a note name"},
        MalformedCase{"AboveHighestFrequency", R"({"layers": [{"notes": [{"freq": 30000, "duration": 1}]}]})",
                      "freq: must be a number above 0 to 22050"},
        MalformedCase{"SlideWithoutPitch",
                      R"({"layers": [{"notes": [{"wave": "noise", "slideTo": 100, "duration": 1}]}]})",
                      "a slide needs a pitch"},
        MalformedCase{"UnknownWave", R"({"layers": [{"wave": "sin", "notes": [{"freq": 440, "duration": 1}]}]})",
                      "layers[0].wave: must be one of"},
        MalformedCase{"LoudVolume", R"({"volume": 1.5, "layers": [{"notes": [{"freq": 440, "duration": 1}]}]})",
                      "volume: must be a number from 0 to 1"},
        MalformedCase{"SustainAboveOne",
                      R"({"layers": [{"notes": [{"freq": 440, "duration": 1, "envelope": {"sustain": 2}}]}]})",
                      "layers[0].notes[0].envelope.sustain"},
        MalformedCase{"ZeroRepeat", R"({"layers": [{"repeat": 0, "notes": [{"freq": 440, "duration": 1}]}]})",
                      "repeat: must be a whole number"},
        MalformedCase{"RestWithPitch", R"({"layers": [{"notes": [{"rest": 0.5, "freq": 440}]}]})",
                      "unknown member \"freq\""},
        MalformedCase{"OnlyRests", R"({"layers": [{"notes": [{"rest": 0.5}]}]})", "only rests"},
        MalformedCase{"TooLong", R"({"layers": [{"repeat": 61, "notes": [{"freq": 440, "duration": 1}]}]})",
                      "at most 60 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// A note replaces just the fields it names. The second note sets a sustain of its own, yet keeps
// the layer's attack of 0.1; an envelope taken over as a whole would lose it.
TEST(SoundRecipeTest, NotesTakeTheirLayersDefaultsFieldByField) {
  const SoundRecipe r = ParseSoundRecipe(R"({
    "fadeOut": 0.5,
    "layers": [{
      "wave": "square",
      "envelope": {"attack": 0.1, "sustain": 0.5},
      "notes": [
        {"note": "A4", "duration": 0.2},
        {"wave": "saw", "freq": 220, "slideToNote": "A2", "duration": 0.3, "envelope": {"sustain": 0.8}},
        {"rest": 0.4}
      ]
    }]
  })");
  EXPECT_FLOAT_EQ(r.fadeOut, 0.5f);
  ASSERT_EQ(r.layers.size(), 1u);
  const auto& notes = r.layers[0].notes;
  // Stops the test here on a wrong count, as the indexing below would run past the end.
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].wave, Waveform::Square);
  EXPECT_FLOAT_EQ(notes[0].frequency, 440.0f);
  EXPECT_FLOAT_EQ(notes[0].envelope.attack, 0.1f);
  EXPECT_FLOAT_EQ(notes[0].envelope.sustain, 0.5f);
  // Neither the note nor its layer sets a release, so the default of Envelope itself remains.
  EXPECT_FLOAT_EQ(notes[0].envelope.release, Envelope{}.release);
  EXPECT_EQ(notes[1].wave, Waveform::Saw);
  // A2 lies two octaves under A4, each halving the frequency: 440 / 4 = 110.
  EXPECT_FLOAT_EQ(notes[1].slideTo, 110.0f);
  EXPECT_FLOAT_EQ(notes[1].envelope.attack, 0.1f);
  EXPECT_FLOAT_EQ(notes[1].envelope.sustain, 0.8f);
  // A rest is kept as an entry of the list, with its length in the same field as a note's
  // duration.
  EXPECT_TRUE(notes[2].rest);
  EXPECT_FLOAT_EQ(notes[2].duration, 0.4f);
}

// Each semitone multiplies the frequency by the twelfth root of 2. C4 is nine semitones below A4,
// 440 * 2^(-9/12) = 261.63, and C#5 four above, 440 * 2^(4/12) = 554.37. Db5 is the same key as
// C#5. Octave numbers change at C, not at A, so C5 lies above A4.
TEST(SoundRecipeTest, NoteNamesFollowEqualTemperamentFromA4) {
  struct Case {
    const char* name;
    float hz;
  } cases[] = {{"A4", 440.0f}, {"A5", 880.0f}, {"A3", 220.0f}, {"C4", 261.6256f},
               {"C#5", 554.3653f}, {"Db5", 554.3653f}, {"Bb3", 233.0819f}, {"E6", 1318.510f}};
  for (const Case& c : cases) EXPECT_NEAR(NoteFrequency(c.name), c.hz, 0.01f) << c.name;
  // Refused are an empty name, a missing octave, a small letter, an octave of two digits, a letter
  // that names no note and a double sharp.
  for (const char* bad : {"", "A", "a4", "A#", "A10", "X4", "C##4"})
    EXPECT_THROW(NoteFrequency(bad), SoundRecipeError) << bad;
}

}  // namespace
}  // namespace engine
