/*
 * Checks how skeleton JSON text turns into skeleton data and how bad text is refused. The first
 * test reads the shared test skeleton and samples resolved parents, defaults, colours and event
 * order. A table of malformed documents then feeds one parameterised test, where each row must
 * give no data and an error naming both the file and the place of the mistake. The fixture at the
 * end goes through real files in a temporary folder, where the same message is looked for in the
 * engine log because the loader has no error argument.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSkeleton.h"
#include "engine/skeleton/SkeletonFile.h"

namespace {

using skeleton_test::LogCapture;

TEST(SkeletonJsonTest, ReadsBonesSlotsSkinsAndClips) {
  auto data = skeleton_test::TestData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name, "Test");
  ASSERT_EQ(data->bones.size(), 4u);
  // Parents are resolved from names to indices in the bone list: Bullet is bone 3 and its parent,
  // arm, is bone 2.
  EXPECT_EQ(data->bones[3].parent, 2);
  EXPECT_FLOAT_EQ(data->bones[1].y, 1);
  // The file gives body no scale, so this is the default of 1.
  EXPECT_FLOAT_EQ(data->bones[1].scaleX, 1);
  EXPECT_EQ(data->slots[1].attachment, "arm");
  // The slot's colour is written ff8040cc; its last pair, cc, is 204, and 204 / 255 = 0.8.
  EXPECT_NEAR(data->slots[1].color.a, 0.8f, 1e-6f);
  EXPECT_EQ(data->skins.size(), 3u);
  const auto* atk = data->FindAnimation("Atk");
  ASSERT_TRUE(atk);
  EXPECT_FLOAT_EQ(atk->duration, 1);
  // Events come sorted by time whatever their order in the file.
  ASSERT_EQ(atk->events.size(), 5u);
  // The file lists Step at 0.9 ahead of Start at 0, so keeping the file's order would put Step in
  // front.
  EXPECT_EQ(atk->events.front().name, "Start");
  EXPECT_EQ(atk->events.back().name, "End");
  // Without a duration a clip lasts until its last key.
  EXPECT_FLOAT_EQ(data->FindAnimation("MoveA")->duration, 0);
}

struct Malformed {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters and digits.
  const char* name;
  const char* text;
  const char* place;  // what the message must point at
};

// Mistakes in the syntax are placed by line and column, mistakes in the content by the path of the
// field. The two number rows show the border: 1e400 does not fit a double and fails while parsing,
// at column 25 where the number starts, while -1e39 fits a double but not a float and is reported
// as bones[0] "root".y. ParentAfterChild names a bone that exists, yet is refused because a parent
// has to be listed before its children.
const Malformed kMalformed[] = {
    {"BrokenSyntax", R"({"bones": [ {"name": "root"} )", "line 1"},
    {"NotAnObject", "[]", "document: expected an object"},
    {"NoBones", "{}", "bones: missing"},
    {"EmptyBones", R"({"bones": []})", "bones: needs at least one bone"},
    {"UnknownParent", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "torso"}]})",
     "bones[1] \"arm\".parent: no bone \"torso\""},
    {"ParentAfterChild", R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
     "bones[0] \"arm\".parent"},
    {"TwoBonesOfOneName", R"({"bones": [{"name": "root"}, {"name": "root"}]})", "bones[1] \"root\": a second \"root\""},
    {"NumberAsText", R"({"bones": [{"name": "root", "rotation": "90"}]})", "bones[0] \"root\".rotation: expected a number"},
    {"NumberBeyondADouble", "{\"bones\": [\n  {\"name\": \"root\", \"x\": 1e400}]}", "line 2, column 25: number overflow"},
    {"NumberBeyondAFloat", R"({"bones": [{"name": "root", "y": -1e39}]})", "bones[0] \"root\".y: expected a finite number"},
    {"SlotOnUnknownBone", R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "hip"}]})",
     "slots[0] \"body\".bone: no bone \"hip\""},
    {"BadColour", R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "color": "red"}]})",
     "slots[0] \"body\".color: expected a colour"},
    {"AttachmentOnUnknownSlot",
     R"({"bones": [{"name": "root"}], "skins": [{"name": "default", "attachments": [{"slot": "hat", "name": "hat", "sprite": "s", "width": 1, "height": 1}]}]})",
     "skins[0] \"default\".attachments[0] \"hat\".slot: no slot \"hat\""},
    {"AttachmentWithoutSize",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}], "skins": [{"name": "default", "attachments": [{"slot": "s", "name": "a", "sprite": "s", "width": 0, "height": 1}]}]})",
     "attachments[0] \"a\".width: must be greater than 0"},
    {"KeysOutOfOrder",
     R"({"bones": [{"name": "root"}], "animations": [{"name": "Atk", "bones": [{"bone": "root", "rotate": [{"time": 0.5, "angle": 0}, {"time": 0.2, "angle": 10}]}]}]})",
     "animations[0] \"Atk\".bones[0].rotate[1].time: comes before the previous key"},
    {"RotationWithoutAngle",
     R"({"bones": [{"name": "root"}], "animations": [{"name": "Atk", "bones": [{"bone": "root", "rotate": [{"time": 0}]}]}]})",
     "animations[0] \"Atk\".bones[0].rotate[0].angle: missing"},
    {"UnknownCurve",
     R"({"bones": [{"name": "root"}], "animations": [{"name": "Atk", "bones": [{"bone": "root", "scale": [{"time": 0, "curve": "bezier"}]}]}]})",
     "animations[0] \"Atk\".bones[0].scale[0].curve: expected \"linear\" or \"stepped\""},
    {"DurationShorterThanItsKeys",
     R"({"bones": [{"name": "root"}], "animations": [{"name": "Die", "duration": 0.5, "events": [{"time": 0.8, "name": "Hit"}]}]})",
     "animations[0] \"Die\".duration: is shorter"},
    {"EventWithoutName", R"({"bones": [{"name": "root"}], "animations": [{"name": "Atk", "events": [{"time": 0.1}]}]})",
     "animations[0] \"Atk\".events[0].name: missing"},
    {"TwoClipsOfOneName", R"({"bones": [{"name": "root"}], "animations": [{"name": "Run"}, {"name": "Run"}]})",
     "animations[1] \"Run\": a second \"Run\""},
    {"AnimatedUnknownSlot",
     R"({"bones": [{"name": "root"}], "animations": [{"name": "Atk", "slots": [{"slot": "eff", "color": [{"time": 0, "color": "ffffff"}]}]}]})",
     "animations[0] \"Atk\".slots[0].slot: no slot \"eff\""},
};

class MalformedSkeletonTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedSkeletonTest, IsRefusedWithTheFileAndThePlace) {
  const Malformed& c = GetParam();
  std::string error;
  // The text is handed over directly, so no such file needs to exist; the path is the label that
  // the message must carry.
  EXPECT_EQ(engine::ParseSkeletonJson(c.text, "Skeletons/broken.json", error), nullptr);
  // Searching backwards from position 0 can match only at the very start, so 0 means the message
  // begins with the file.
  EXPECT_EQ(error.rfind("Skeletons/broken.json: ", 0), 0u) << error;
  // The place may stand anywhere in the message, which lets a row give just the telling part of a
  // long path.
  EXPECT_NE(error.find(c.place), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Documents, MalformedSkeletonTest, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each test a folder of its own and removes it with its contents afterwards.
class SkeletonFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders of this fixture apart even when the seed is the same for
    // all of them.
    dir = std::filesystem::temp_directory_path() /
          ("skeleton_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path Write(const char* name, const std::string& text) {
    auto path = dir / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the caller reads it.
    std::ofstream(path) << text;
    return path;
  }
  std::filesystem::path dir;
};

TEST_F(SkeletonFileTest, AMalformedFileIsLoggedWithItsPathAndPlace) {
  const struct {
    const char* text;
    const char* place;
  } cases[] = {
      {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hand"}]})", "bones[1] \"arm\".parent"},
      {"{\"bones\": [{\"name\": \"root\"},\n{\"name\": \"arm\", \"rotation\": -1e400}]}", "line 2, column"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so that the errors of the first cannot satisfy the checks of
    // the second.
    LogCapture log;
    auto path = Write("Broken.json", c.text);
    EXPECT_EQ(engine::LoadSkeletonDataFile(path), nullptr);
    EXPECT_NE(log.errors.find(path.string()), std::string::npos) << log.errors;
    EXPECT_NE(log.errors.find(c.place), std::string::npos) << log.errors;
  }
}

TEST_F(SkeletonFileTest, AMissingFileIsLogged) {
  LogCapture log;
  // This loader takes a name without an extension, and the logged message must show it with .json
  // added.
  EXPECT_EQ(engine::LoadSkeletonData("Skeletons/NoSuchSkeleton"), nullptr);
  EXPECT_NE(log.errors.find("Skeletons/NoSuchSkeleton.json"), std::string::npos) << log.errors;
}

TEST_F(SkeletonFileTest, AGoodFileLoads) {
  auto data = engine::LoadSkeletonDataFile(Write("Good.json", skeleton_test::kSkeletonJson));
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->FindAnimation("Raise"));
}

}  // namespace
