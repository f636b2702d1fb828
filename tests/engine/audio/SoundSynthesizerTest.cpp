/*
 * Renders parsed recipes to 16-bit samples and judges the sound by measuring it: the number of
 * samples gives the length, the highest sample the loudness, and the sign changes the pitch. Each
 * recipe goes through ParseSoundRecipe and then Synthesize. Rendering the same recipe twice must
 * give equal samples, for noise as well.
 */
#include "engine/audio/SoundSynthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Gives the largest distance from zero in the range. The end is cut to the clip's size, so the
// default covers all of it; an empty range gives 0.
int Peak(const std::vector<std::int16_t>& pcm, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  int peak = 0;
  // Widened to int first, so that -32768 has a positive counterpart.
  for (std::size_t i = from; i < std::min(to, pcm.size()); ++i) peak = std::max(peak, std::abs(int{pcm[i]}));
  return peak;
}

// Counts zero as positive. Unlike Peak it does not cut the range, so the end must not exceed the
// size.
int SignChanges(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i) changes += (pcm[i - 1] < 0) != (pcm[i] < 0);
  return changes;
}

struct LengthCase {
  const char* name;
  const char* json;
  double seconds;
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }


class SynthesizedLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SynthesizedLengthTest, ClipLastsAsLongAsTheRecipe) {
  const SoundRecipe recipe = ParseSoundRecipe(GetParam().json);
  // Rounded, since a product such as 0.6 * 44100 can fall just short of the whole number and would
  // lose a sample if cut.
  const auto expected = static_cast<std::size_t>(std::llround(GetParam().seconds * kAudioSampleRate));
  // The length computed beforehand and the length really rendered must agree.
  EXPECT_EQ(SampleCount(recipe), expected);
  EXPECT_EQ(Synthesize(recipe).samples.size(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, SynthesizedLengthTest,
    ::testing::Values(
        LengthCase{"OneNoteAndItsRelease",
                   R"({"layers": [{"notes": [{"freq": 440, "duration": 0.5, "envelope": {"release": 0.1}}]}]})", 0.6},
        LengthCase{"NotesInSequence",
                   R"({"layers": [{"envelope": {"release": 0}, "notes": [
                        {"freq": 440, "duration": 0.1}, {"rest": 0.2}, {"freq": 660, "duration": 0.3}]}]})",
                   0.6},
        LengthCase{"ReleaseOfAnEarlierNoteRingsPastTheLayer",
                   R"({"layers": [{"notes": [
                        {"freq": 440, "duration": 0.1, "envelope": {"release": 1.0}},
                        {"freq": 660, "duration": 0.1, "envelope": {"release": 0}}]}]})",
                   1.1},
        LengthCase{"TrailingRestKeptForLoops",
                   R"({"layers": [{"envelope": {"release": 0}, "notes": [{"freq": 440, "duration": 0.1}, {"rest": 0.4}]}]})",
                   0.5},
        LengthCase{"LongestLayerWithStartAndRepeat",
                   R"({"layers": [
                        {"notes": [{"freq": 440, "duration": 0.2, "envelope": {"release": 0}}]},
                        {"start": 0.25, "repeat": 3, "envelope": {"release": 0.05},
                         "notes": [{"wave": "noise", "duration": 0.1}]}]})",
                   0.6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundSynthesizerTest, DifferentRecipesGiveDistinctAudibleSound) {
  const SoundRecipe low = ParseSoundRecipe(R"({"layers": [{"notes": [{"freq": 220, "duration": 0.2}]}]})");
  const SoundRecipe high =
      ParseSoundRecipe(R"({"layers": [{"wave": "square", "notes": [{"freq": 880, "duration": 0.2}]}]})");
  const auto a = Synthesize(low).samples;
  const auto b = Synthesize(high).samples;
  // Both notes share duration and default release, so the loop below can compare sample by sample.
  ASSERT_EQ(a.size(), b.size());
  EXPECT_GT(Peak(a), 30000);
  EXPECT_GT(Peak(b), 30000);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  EXPECT_GT(differing, a.size() / 2);
  EXPECT_EQ(Synthesize(low).samples, a) << "the same recipe must give the same samples";
}

TEST(SoundSynthesizerTest, PitchVolumeAndEnvelopeShapeTheWave) {
  // 441 Hz for one second crosses zero twice a period.
  const auto tone = Synthesize(ParseSoundRecipe(
      R"({"volume": 0.5, "layers": [{"notes": [{"freq": 441, "duration": 1, "envelope": {"attack": 0.1, "release": 0}}]}]})")).samples;
  // 441 periods of two crossings each make 882; the margin covers the edges of the clip.
  EXPECT_NEAR(SignChanges(tone, 0, tone.size()), 882, 2);
  // Half of the full scale of 32767.
  EXPECT_NEAR(Peak(tone), 16384, 200);
  // The attack rises from silence: the first 10 ms stay below a tenth.
  EXPECT_LT(Peak(tone, 0, 441), 1700);

  // An exponential slide from 200 to 800 Hz: over the last tenth of a second
  // the pitch averages 747 Hz, over the first 215 Hz.
  const auto slide = Synthesize(ParseSoundRecipe(
      R"({"layers": [{"notes": [{"freq": 200, "slideTo": 800, "duration": 1, "envelope": {"release": 0}}]}]})")).samples;
  const std::size_t tenth = kAudioSampleRate / 10;
  const int first = SignChanges(slide, 0, tenth);
  const int last = SignChanges(slide, slide.size() - tenth, slide.size());
  // A slide rising by equal steps in Hz would average 230 and 770, a ratio of 3.35 instead of
  // 3.47, and so fall outside the margin.
  EXPECT_NEAR(static_cast<double>(last) / first, 747.0 / 215.0, 0.1);

  // The release fades to silence by the end of the clip.
  const auto released = Synthesize(ParseSoundRecipe(
      R"({"layers": [{"wave": "square", "notes": [{"freq": 440, "duration": 0.1, "envelope": {"release": 0.2}}]}]})")).samples;
  // The first 4410 samples are the 0.1 s in which the note is held.
  EXPECT_GT(Peak(released, 0, 4410), 30000);
  // The release has 8820 samples; a straight fall from full scale leaves about 371 when 100
  // remain.
  EXPECT_LT(Peak(released, released.size() - 100), 500);
}

TEST(SoundSynthesizerTest, NoiseIsAudibleAndTheSameAtEveryLoad) {
  const char* json = R"({"layers": [{"wave": "noise", "notes": [{"duration": 0.1}]}]})";
  const auto a = Synthesize(ParseSoundRecipe(json)).samples;
  EXPECT_GT(Peak(a), 20000);
  // A 440 Hz tone would change sign about 88 times in a tenth of a second, so a count this high
  // rules out a steady low pitch.
  EXPECT_GT(SignChanges(a, 0, a.size()), 1000);
  // Parsed anew as well, so no state left by the first rendering may change the noise.
  EXPECT_EQ(Synthesize(ParseSoundRecipe(json)).samples, a);
}

}  // namespace
}  // namespace engine
