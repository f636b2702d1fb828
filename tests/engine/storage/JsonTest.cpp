/*
 * Pins down how records are written as JSON and read back through the fields named in
 * MF_JSON_RECORD. Two sample records, one nested in the other, cover numbers, booleans, strings,
 * lists and a nested record. The tests compare exact output, send a record of extreme values
 * through both directions, and read texts with unknown or missing members. A table of bad texts
 * then checks that the error names the faulty member and that a failed overwrite changes nothing.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace jsontest {

struct Board {
  struct Cell {
    int x = 0;
    int y = 0;
    int id = 0;
    bool operator==(const Cell&) const = default;
  };
};
MF_JSON_RECORD(Board::Cell, x, y, id)

// Declared out of alphabetical order on purpose.
struct Progress {
  int64_t stamp = 0;
  int level = 1;
  double coin = 0;
  float ratio = 0.5f;
  bool flag = false;
  std::string name = "player";
  std::vector<Board::Cell> cells;
  std::vector<int> ids;
  std::vector<std::string> tags;
  std::vector<bool> switches;
  std::vector<float> weights;
  Board::Cell favourite;
  bool operator==(const Progress&) const = default;
};
// The list repeats the struct's order, which is the order the writer is expected to produce. The
// defaults above are what a fresh read leaves in members the text lacks.
MF_JSON_RECORD(Progress, stamp, level, coin, ratio, flag, name, cells, ids, tags, switches, weights, favourite)

}  // namespace jsontest

namespace engine {
namespace {

using jsontest::Board;
using jsontest::Progress;

// No member keeps its default here, so a field lost on the way, or one changed by a failed read,
// shows up in a comparison.
Progress FilledProgress() {
  Progress p;
  p.stamp = std::numeric_limits<int64_t>::max();
  p.level = std::numeric_limits<int32_t>::min();
  p.coin = 12.345;
  p.ratio = 1.7777778f;
  p.flag = true;
  // Quotes, a newline, a backslash and non-ASCII letters exercise escaping and UTF-8 together.
  p.name = "say \"hi\"\n\\ ünï 鍵";
  p.cells = {{2, 0, 100}, {1, 0, 1}};
  p.ids = {0, 1, 100};
  p.tags = {"", "a,b"};
  p.switches = {true, false};
  // These sit at the edges of float. 16777217 is 2^24 + 1, which a float cannot hold, so the
  // literal is stored as 16777216.
  p.weights = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(), 16777217.0f};
  p.favourite = {4, 2, 7};
  return p;
}

TEST(JsonTest, MembersFollowTheDeclarationOrder) {
  Progress p;
  // A whole double still gets a fraction: 500 is written as 500.0, while the int level stays 1.
  p.coin = 500;
  p.cells = {{2, 0, 100}};
  EXPECT_EQ(Json::ToJson(p),
            R"({"stamp":0,"level":1,"coin":500.0,"ratio":0.5,"flag":false,"name":"player",)"
            R"("cells":[{"x":2,"y":0,"id":100}],"ids":[],"tags":[],"switches":[],"weights":[],)"
            R"("favourite":{"x":0,"y":0,"id":0}})");
}

TEST(JsonTest, EveryKindOfFieldReadsBackExactly) {
  const Progress p = FilledProgress();
  for (bool pretty : {false, true}) {
    SCOPED_TRACE(pretty);
    std::string error;
    auto back = Json::FromJson<Progress>(Json::ToJson(p, pretty), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, p);
    // The loop below indexes both lists, so a length mismatch has to stop the test first.
    ASSERT_EQ(back->weights.size(), p.weights.size());
    for (size_t i = 0; i < p.weights.size(); ++i) {
      // Comparing bits catches a lost sign, because -0.0f == 0.0f is true.
      EXPECT_EQ(std::bit_cast<uint32_t>(back->weights[i]), std::bit_cast<uint32_t>(p.weights[i])) << i;
    }
  }
}

TEST(JsonTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirValues) {
  const std::string text =
      R"({"extra":{"deep":[1,2]},"level":7,"favourite":{"y":2,"zzz":true},"cells":[{"id":5}],"more":null})";
  std::string error;
  auto fresh = Json::FromJson<Progress>(text, &error);
  ASSERT_TRUE(fresh) << error;
  Progress expected;
  expected.level = 7;
  expected.favourite.y = 2;
  // List elements start from the Cell defaults, so {"id":5} becomes {0, 0, 5}.
  expected.cells = {{0, 0, 5}};
  EXPECT_EQ(*fresh, expected);

  // The same text over a filled record: members it doesn't mention must keep their filled values,
  // not fall back to the defaults.
  Progress current = FilledProgress();
  ASSERT_TRUE(Json::FromJsonOverwrite(text, current, &error)) << error;
  Progress overwritten = FilledProgress();
  overwritten.level = 7;
  overwritten.favourite.y = 2;    // x and id of the nested record stay
  overwritten.cells = {{0, 0, 5}};  // a list is replaced as a whole
  EXPECT_EQ(current, overwritten);
}

struct BadText {
  const char* text;
  const char* message;
};

// Each message is a part that the error must contain. Ranges follow the field's type: 3000000000
// exceeds the int limit 2147483647, 9223372036854775808 is one past the int64_t limit, and 1e39
// fits a double but not a float. Paths lead to the faulty element, as in cells[1].id for the
// second cell. In the last row level is valid and comes before the bad flag, so it shows that a
// half-read record is not kept.
const BadText kBadTexts[] = {
    {"", "malformed JSON"},
    {"{", "malformed JSON"},
    {R"({"level":1,})", "malformed JSON"},
    {R"({"level":1} trailing)", "malformed JSON"},
    {R"({'level':1})", "malformed JSON"},
    {"[1,2]", "the JSON text: expected an object, found array"},
    {"null", "the JSON text: expected an object, found null"},
    {R"({"level":"3"})", R"(member "level": expected an integer, found string)"},
    {R"({"level":1.5})", R"(member "level": expected an integer, found number)"},
    {R"({"level":true})", R"(member "level": expected an integer, found boolean)"},
    {R"({"level":3000000000})", R"(member "level": the integer 3000000000 is out of range)"},
    {R"({"level":-2147483649})", R"(member "level": the integer -2147483649 is out of range)"},
    {R"({"stamp":9223372036854775808})", R"(member "stamp": the integer 9223372036854775808 is out of range)"},
    {R"({"flag":1})", R"(member "flag": expected a boolean, found number)"},
    {R"({"name":null})", R"(member "name": expected a string, found null)"},
    {R"({"coin":"500"})", R"(member "coin": expected a number, found string)"},
    {R"({"ratio":1e39})", R"(member "ratio": the number)"},
    {R"({"ids":{}})", R"(member "ids": expected an array, found object)"},
    {R"({"ids":[1,"2"]})", R"(member "ids[1]": expected an integer, found string)"},
    {R"({"cells":[{"x":1},{"id":false}]})", R"(member "cells[1].id": expected an integer, found boolean)"},
    {R"({"favourite":[]})", R"(member "favourite": expected an object, found array)"},
    {R"({"favourite":{"x":"left"}})", R"(member "favourite.x": expected an integer, found string)"},
    {R"({"level":9,"flag":1})", R"(member "flag")"},
};

TEST(JsonTest, BadTextsAreReportedAndLeaveTheRecordAlone) {
  for (const BadText& bad : kBadTexts) {
    SCOPED_TRACE(bad.text);
    std::string error;
    EXPECT_FALSE(Json::FromJson<Progress>(bad.text, &error));
    EXPECT_NE(error.find(bad.message), std::string::npos) << error;

    Progress record = FilledProgress();
    // The error argument is left out here; the call must still report failure by its result.
    EXPECT_FALSE(Json::FromJsonOverwrite(bad.text, record));
    EXPECT_EQ(record, FilledProgress());
  }
}

TEST(JsonTest, InvalidUtf8IsWrittenAsAReplacementCharacter) {
  Progress p;
  // The literal is split because b is a hex digit and would otherwise join the \xff escape. The
  // expected bytes EF BF BD are U+FFFD in UTF-8.
  p.name = "a\xff" "b";
  std::string text = Json::ToJson(p);
  auto back = Json::FromJson<Progress>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "a\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace engine
