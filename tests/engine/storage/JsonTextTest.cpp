// JSON text that the reader refuses comes back as a message with the place
// of the fault, never as an exception.
#include "engine/storage/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Gives balanced arrays, so Nested(2) is [[]] and reaches a depth of exactly 2.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTextTest, EveryFaultIsReportedWithItsPlace) {
  const struct {
    const char* name;
    std::string text;
    std::string message;  // the whole message, or its start
  } cases[] = {
      {"a number beyond a double", "{\"a\": 1,\n \"b\": 1e400}", "line 2, column 7: number overflow parsing '1e400'"},
      {"a negative one", "[-2e308]", "line 1, column 2: number overflow parsing '-2e308'"},
      {"broken syntax", "{\"a\": 1,\n\n  x}", "line 3, column 3: syntax error while parsing object key"},
      {"cut short", "{\"a\": [1, 2", "line 1, column 12: syntax error while parsing array"},
      {"text after the value", "{} {}", "line 1, column 4: syntax error while parsing value"},
      {"invalid UTF-8", "[\"\xff\"]", "line 1, column 3: syntax error while parsing value"},
      {"nested too deep", "{\"a\":\n" + Nested(MAX_JSON_DEPTH), "line 2, column 128: nested deeper than 128 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ParseJsonText(c.text, error));
    // Only the start is compared, so a case may leave out the rest of the parser's wording.
    EXPECT_EQ(error.substr(0, c.message.size()), c.message) << error;
  }
}

TEST(JsonTextTest, TheDepthBoundCountsOnlyBracketsOutsideStrings) {
  std::string error;
  EXPECT_TRUE(ParseJsonText(Nested(MAX_JSON_DEPTH), error)) << error;
  // The escaped quote in the middle must not end the string, or the 500 braces after it would
  // count as nesting. Decoded, the string holds 500 + 1 + 500 = 1001 characters.
  const std::string brackets = "[\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"]";
  auto parsed = ParseJsonText(brackets, error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ((*parsed)[0].get<std::string>().size(), 1001u);
}

}  // namespace
}  // namespace engine
