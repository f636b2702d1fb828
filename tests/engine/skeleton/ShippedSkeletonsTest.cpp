// The skeletons the game ships: every fighter, the secret box, the merge and
// spawn effects and the loading-screen runner load and carry what the game
// plays on them, and every part they draw is a simple SVG that exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonFile.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::SkeletonData;

// A non-empty MF_ASSETS_DIR in the environment wins over the path of the same name compiled in as
// a macro.
std::filesystem::path AssetsRoot() {
  if (const char* env = std::getenv("MF_ASSETS_DIR"); env && *env) return env;
  return MF_ASSETS_DIR;
}

struct Fighter {
  std::string path;
  bool ranged;
  int tier;
};

// Lists 22 fighters, ranged before melee, with tiers rising from 0 to 10 within each kind.
// GrowWithTheirTier relies on that rising order. The number has two digits, as in
// "Skeletons/Fighters/Range_03".
std::vector<Fighter> Fighters() {
  std::vector<Fighter> out;
  for (int ranged = 1; ranged >= 0; --ranged) {
    for (int tier = 0; tier <= 10; ++tier) {
      char path[64];
      std::snprintf(path, sizeof path, "Skeletons/Fighters/%s_%02d", ranged ? "Range" : "Melee", tier);
      out.push_back({path, ranged != 0, tier});
    }
  }
  return out;
}

// A failed load is recorded here but does not end the test, so callers assert on the pointer
// before they use it.
std::shared_ptr<const SkeletonData> Load(const std::string& path) {
  auto data = engine::LoadSkeletonData(path);
  EXPECT_TRUE(data) << path;
  return data;
}

class ShippedFighterTest : public ::testing::TestWithParam<Fighter> {};

TEST_P(ShippedFighterTest, HasTheSixClipsTheHitEventsAndForRangedTheBulletBone) {
  const Fighter& f = GetParam();
  auto data = Load(f.path);
  ASSERT_TRUE(data);
  for (const char* clip : {"Idle", "Run", "Atk", "AtkUp", "AtkDown", "Die"}) {
    const auto* animation = data->FindAnimation(clip);
    ASSERT_TRUE(animation) << f.path << " lacks " << clip;
    EXPECT_GT(animation->duration, 0) << f.path << " " << clip;
  }
  for (const char* clip : {"Atk", "AtkUp", "AtkDown"}) {
    // Not checked for null again: the loop above has already stopped the test if one of these
    // clips is absent.
    const auto* animation = data->FindAnimation(clip);
    ASSERT_EQ(animation->events.size(), 1u) << f.path << " " << clip;
    EXPECT_EQ(animation->events[0].name, "Hit");
    // The hit must fall strictly inside the clip, neither on its first moment nor on its last.
    EXPECT_GT(animation->events[0].time, 0);
    EXPECT_LT(animation->events[0].time, animation->duration);
  }
  EXPECT_EQ(data->FindBone("Bullet") != nullptr, f.ranged) << f.path;
}

// A looping clip must end in the pose it starts with, or the loop jumps.
TEST_P(ShippedFighterTest, LoopingClipsEndWhereTheyStart) {
  auto data = Load(GetParam().path);
  ASSERT_TRUE(data);
  for (const char* clip : {"Idle", "Run"}) {
    const auto* animation = data->FindAnimation(clip);
    // Both skeletons come from the same data, so index i names the same bone in each, and each
    // starts from the setup pose.
    Skeleton start(data), end(data);
    animation->Apply(start, 0, 1);
    animation->Apply(end, animation->duration, 1);
    for (std::size_t i = 0; i < start.Bones().size(); ++i) {
      const auto &a = start.Bones()[i], &b = end.Bones()[i];
      EXPECT_NEAR(a.rotation, b.rotation, 1e-4f) << clip << " " << a.Data().name;
      EXPECT_NEAR(a.x, b.x, 1e-5f) << clip << " " << a.Data().name;
      EXPECT_NEAR(a.y, b.y, 1e-5f) << clip << " " << a.Data().name;
      EXPECT_NEAR(a.scaleX, b.scaleX, 1e-5f) << clip << " " << a.Data().name;
      EXPECT_NEAR(a.scaleY, b.scaleY, 1e-5f) << clip << " " << a.Data().name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fighters, ShippedFighterTest, ::testing::ValuesIn(Fighters()),
                         [](const auto& info) { return info.param.path.substr(info.param.path.rfind('/') + 1); });

// Where the arrow leaves at the "Hit" of a clip, playing it frame by frame.
engine::Vector3 BulletAtHit(const std::shared_ptr<const SkeletonData>& data, const char* clip) {
  Skeleton skeleton(data);
  AnimationState state(data);
  engine::Vector3 at;
  bool hit = false;
  state.SetAnimation(1, clip, false)->Event.Add([&](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (e.name != "Hit") return;
    // Update raises the event before Apply poses the skeleton for that frame, so the position read
    // is the one posed a frame earlier, or the setup pose if the hit falls in the first frame.
    at = *skeleton.BoneWorldPosition("Bullet", engine::Affine{});
    hit = true;
  });
  // Gives up after 120 frames, 2 s of play, so a clip without a hit fails the check below instead
  // of looping forever.
  for (int frame = 0; frame < 120 && !hit; ++frame) {
    state.Update(1.0f / 60);
    state.Apply(skeleton);
  }
  EXPECT_TRUE(hit) << clip;
  return at;
}

TEST(ShippedRangedTest, APlayerShotLeavesHigherThanAnEnemyShot) {
  for (const auto& f : Fighters()) {
    if (!f.ranged) continue;
    auto data = Load(f.path);
    ASSERT_TRUE(data);
    const auto up = BulletAtHit(data, "AtkUp"), down = BulletAtHit(data, "AtkDown");
    // Half a unit of margin keeps the two shots clearly apart, not merely unequal.
    EXPECT_GT(up.y, down.y + 0.5f) << f.path;
    EXPECT_GT(up.x, 0) << f.path << ": the bow points the way the fighter faces";
    EXPECT_GT(down.x, 0) << f.path;
  }
}

// Height of the head above the feet in the setup pose: the body's size,
// whatever the tier's headgear and weapon.
float Height(const std::shared_ptr<const SkeletonData>& data) {
  Skeleton skeleton(data);
  const auto head = skeleton.BoneWorldPosition("head", engine::Affine{});
  const auto feet = skeleton.BoneWorldPosition("root", engine::Affine{});
  EXPECT_TRUE(head && feet);
  // The 0 for a missing bone also fails the caller's comparison, which starts from 0.
  return head && feet ? head->y - feet->y : 0;
}

TEST(ShippedFightersTest, GrowWithTheirTier) {
  for (bool ranged : {true, false}) {
    // Starts again for each kind, so a ranged fighter is not compared with a melee one.
    float previous = 0;
    for (const auto& f : Fighters()) {
      if (f.ranged != ranged) continue;
      auto data = Load(f.path);
      ASSERT_TRUE(data);
      const float height = Height(data);
      EXPECT_GT(height, previous) << f.path;
      previous = height;
    }
  }
}

TEST(ShippedSkeletonsTest, TheBoxTheEffectsAndTheRunnerHaveTheirClips) {
  const struct {
    const char* path;
    const char* clip;
    float longest;  // the game stops showing it after this long
  } cases[] = {{"Skeletons/SecretBox", "Spawn", 1.1f},
               {"Skeletons/Effects/Merge", "animation", 2},
               {"Skeletons/Effects/Spawn", "animation", 2},
               {"Skeletons/Loading/Runner", "Run", 2}};
  for (const auto& c : cases) {
    auto data = Load(c.path);
    ASSERT_TRUE(data);
    const auto* clip = data->FindAnimation(c.clip);
    ASSERT_TRUE(clip) << c.path;
    EXPECT_GT(clip->duration, 0) << c.path;
    // The small allowance lets a clip last exactly as long as its limit without failing on float
    // rounding.
    EXPECT_LE(clip->duration, c.longest + 1e-6f) << c.path;
  }
}

std::vector<std::string> AllSkeletonPaths() {
  std::vector<std::string> out;
  const auto folder = AssetsRoot() / "Skeletons";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    // Yields the form that Load takes: relative to the assets root, without the extension and with
    // forward slashes, as in "Skeletons/SecretBox".
    auto relative = std::filesystem::relative(entry.path(), AssetsRoot()).replace_extension().generic_string();
    out.push_back(relative);
  }
  // Directory iteration has no set order; sorting makes failures come in the same order on each
  // run.
  std::sort(out.begin(), out.end());
  return out;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The number in name="..." within an element's text, or 0.
float Attribute(const std::string& element, const std::string& name) {
  // The leading space keeps "width" from matching inside "stroke-width". The 3 added below counts
  // that space, the equals sign and the quote, and strtof stops at the first character that is not
  // part of the number.
  const auto at = element.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::strtof(element.c_str() + at + name.size() + 3, nullptr);
}

// The parts must stay within what the SVG loader of SDL2_image draws.
void ExpectSimpleSvg(const std::string& sprite, float width, float height) {
  const auto file = AssetsRoot() / (sprite + ".svg");
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  const std::string svg = ReadText(file);
  const std::string root = svg.substr(0, svg.find('>'));
  // The file has to open with the svg element itself; an XML declaration or a comment ahead of it
  // fails here.
  ASSERT_EQ(root.rfind("<svg ", 0), 0u) << file;
  const float w = Attribute(root, "width"), h = Attribute(root, "height");
  EXPECT_GT(w, 0) << file;
  EXPECT_GT(h, 0) << file;
  char viewBox[64];
  // The text must match to the character: a width of 100 and a height of 200 require viewBox="0 0
  // 100 200", with the origin at 0 and single spaces.
  std::snprintf(viewBox, sizeof viewBox, "viewBox=\"0 0 %g %g\"", w, h);
  EXPECT_NE(root.find(viewBox), std::string::npos) << file << " lacks " << viewBox;
  // The tolerance is 1% of the image's own ratio: for a part of 1 by 2 the ratio is 0.5 and may be
  // off by 0.005.
  EXPECT_NEAR(width / height, w / h, 0.01f * w / h) << file << ": drawn out of proportion";
  // These are plain substrings sought in the whole file, so "Gradient" covers the linear and the
  // radial kind and "clip" covers clipPath and clip-path. A match inside an id or a comment fails
  // as well.
  for (const char* banned : {"<image", "<use", "<text", "href", "filter", "Gradient", "<style", "<script", "mask", "clip"}) {
    EXPECT_EQ(svg.find(banned), std::string::npos) << file << " uses " << banned;
  }
  EXPECT_NE(svg.find("</svg>"), std::string::npos) << file;
}

TEST(ShippedSkeletonsTest, EverySkeletonLoadsAndEveryPartIsASimpleSvgInProportion) {
  const auto paths = AllSkeletonPaths();
  // 22 fighters, the box, two effects and the runner make 26. The bound also keeps an empty or
  // wrong folder from passing with nothing checked.
  EXPECT_GE(paths.size(), 26u);
  for (const auto& path : paths) {
    auto data = Load(path);
    ASSERT_TRUE(data);
    for (const auto& skin : data->skins) {
      for (const auto& [key, attachment] : skin->Attachments()) {
        // An assertion that fails in there leaves just that helper, so the remaining parts are
        // still looked at.
        ExpectSimpleSvg(attachment.sprite, attachment.width, attachment.height);
      }
    }
  }
}

}  // namespace
