// The world skeleton: where its parts are drawn under its object's transform,
// how it sorts among sprites, how time and colour reach it, and how its data
// is given and started over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PresenterSkeleton.h"
#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;
using presenter_test::kBodySprite;
using presenter_test::kHandSprite;
using presenter_test::ProbeData;

namespace {

// The camera sees 10 units of height on the 1080 x 1920 screen: 192 pixels
// per unit, the world origin at the centre.
constexpr float kPixelsPerUnit = 192;
// World y grows upwards and raster y downwards, hence the minus: (1, 1) lands on (540 + 192, 960 -
// 192) = (732, 768).
Vector2 Raster(Vector2 world) { return {540 + world.x * kPixelsPerUnit, 960 - world.y * kPixelsPerUnit}; }

// The mean of the corners stays on the bone however the part is turned, scaled or mirrored,
// because the probe's parts are centred on their bones.
Vector2 Centre(const DrawCommand& cmd) {
  Vector2 sum;
  for (const auto& v : cmd.vertices) sum += v.position;
  return sum / static_cast<float>(cmd.vertices.size());
}

class WorldSkeleton : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(5);
  }
  // Gives the object a probe skeleton that is ready to draw without a frame having run.
  SkeletonAnimation* AddSkeleton(GameObject* object) {
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(ProbeData());
    return skeleton;
  }
  // The commands of one part, by its sprite.
  static std::vector<DrawCommand> Part(const DrawList& list, const std::string& sprite) {
    std::vector<DrawCommand> out;
    for (const auto& cmd : list.commands) {
      if (cmd.sprite && cmd.sprite->path == sprite) out.push_back(cmd);
    }
    return out;
  }
  // Lists the sprites in the order of the draw commands, which is what the sorting checks compare.
  static std::vector<std::string> Drawn(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& cmd : list.commands) out.push_back(cmd.sprite ? cmd.sprite->path : "(plain)");
    return out;
  }
  // Steps the whole runtime, so components get their update as in a running game; the default
  // makes ten frames a second.
  static void Frames(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) Runtime::Current().Step(seconds);
  }
};

struct Placement {
  const char* what;
  Vector3 parentPosition;
  Vector3 localPosition, localEuler;
  float localScale;
  Vector2 body, arm;  // expected world positions of the two bones
};

TEST_F(WorldSkeleton, PartsLandOnTheirBonesUnderTheObjectsTransform) {
  // The bones' setup positions are (0, 1) and (1, 1). In the second case scale 2 and offset (2,
  // -1) take the arm to (2 + 2, -1 + 2) = (4, 1). In the last one the object stands at (-1, -2.25)
  // with scale 0.5, and the half turn about y mirrors x, so the arm is at (-1 - 0.5, -2.25 + 0.5)
  // = (-1.5, -1.75).
  const Placement cases[] = {
      {"at the origin", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1, {0, 1}, {1, 1}},
      {"moved and scaled", {0, 0, 0}, {2, -1, 0}, {0, 0, 0}, 2, {2, 1}, {4, 1}},
      {"facing left", {0, 0, 0}, {1, 0, 0}, {0, 180, 0}, 1, {1, 1}, {0, 1}},
      {"a fighter's body: offset, scaled and facing left", {-1, -2, 0}, {0, -0.25f, 0}, {0, 180, 0}, 0.5f,
       {-1, -1.75f}, {-1.5f, -1.75f}},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.what);
    auto* fighter = GameObject::Create("Fighter");
    fighter->transform().SetPosition(c.parentPosition);
    auto* body = GameObject::Create("Skeleton", fighter);
    body->transform().SetLocalPosition(c.localPosition);
    body->transform().SetLocalEulerAngles(c.localEuler);
    body->transform().SetLocalScale({c.localScale, c.localScale, c.localScale});
    SkeletonAnimation* skeleton = AddSkeleton(body);

    const DrawList list = DrawListBuilder::Build();
    // Fixes the slot order, body before hand, and makes sure that both parts exist before they are
    // indexed.
    ASSERT_EQ(Drawn(list), (std::vector<std::string>{kBodySprite, kHandSprite}));
    const DrawCommand bodyPart = Part(list, kBodySprite)[0], handPart = Part(list, kHandSprite)[0];
    const Vector2 bodyAt = Raster(c.body), armAt = Raster(c.arm);
    EXPECT_NEAR(Centre(bodyPart).x, bodyAt.x, 0.01f);
    EXPECT_NEAR(Centre(bodyPart).y, bodyAt.y, 0.01f);
    EXPECT_NEAR(Centre(handPart).x, armAt.x, 0.01f);
    EXPECT_NEAR(Centre(handPart).y, armAt.y, 0.01f);
    // The body part is 1 x 2 units, scaled with the object.
    EXPECT_NEAR(bodyPart.Bounds().width, 1 * c.localScale * kPixelsPerUnit, 0.01f);
    EXPECT_NEAR(bodyPart.Bounds().height, 2 * c.localScale * kPixelsPerUnit, 0.01f);

    // Asks for the arm bone, so the component's own answer is held against the same world position
    // as the drawn hand part.
    const auto bullet = skeleton->BoneWorldPosition("arm");
    ASSERT_TRUE(bullet);
    EXPECT_NEAR(bullet->x, c.arm.x, 1e-5f);
    EXPECT_NEAR(bullet->y, c.arm.y, 1e-5f);
    // A bone name the skeleton lacks gives an empty result.
    EXPECT_FALSE(skeleton->BoneWorldPosition("tail"));

    // Takes this case's skeleton out of the picture; otherwise the next draw list would hold four
    // parts.
    fighter->SetActive(false);
  }
}

TEST_F(WorldSkeleton, SortsAmongSpritesByLayerThenOrder) {
  auto* board = GameObject::Create("Board")->AddComponent<SpriteRenderer>();
  board->SetSprite(Sprite::Create("board", 10, 10));
  board->SetSortingLayerName("Character");
  board->SetSortingOrder(5);
  SkeletonAnimation* skeleton = AddSkeleton(GameObject::Create("Skeleton"));
  // Both lists are in drawing order, so "behind" has the skeleton's parts first and the board
  // drawn over them.
  const std::vector<std::string> behind{kBodySprite, kHandSprite, "board"}, before{"board", kBodySprite, kHandSprite};

  struct Case {
    const char* layer;
    int order;
    std::vector<std::string> drawn;
  };
  // The board is at order 5 in "Character", so 0 and 10 in that layer fall on either side of it.
  // The other two rows pick orders that would give the opposite result if the layer did not count
  // first.
  const Case cases[] = {
      {"Character", 0, behind},
      {"Character", 10, before},
      {"Default", 100, behind},   // a lower layer, whatever its order
      {"Behind_UI", -100, before},  // lifted while dragged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + " " + std::to_string(c.order));
    skeleton->SetSortingLayerName(c.layer);
    skeleton->SetSortingOrder(c.order);
    EXPECT_EQ(Drawn(DrawListBuilder::Build()), c.drawn);
  }
  skeleton->SetEnabled(false);
  EXPECT_EQ(Drawn(DrawListBuilder::Build()), (std::vector<std::string>{"board"}));
}

TEST_F(WorldSkeleton, PlaysByTheGamesScaledTimeTimesItsOwnScale) {
  struct Case {
    float own, game;
    float trackTime;  // after half a second of real time
  };
  // The track gets 0.5 s * own * game: for 2 and 0.5 that is 0.5 s again. A negative own scale
  // leaves the track at 0.
  const Case cases[] = {{1, 1, 0.5f}, {0, 1, 0}, {1, 0, 0}, {2, 0.5f, 0.5f}, {0.5f, 1, 0.25f}, {-1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.own) + " x " + std::to_string(c.game));
    auto* object = GameObject::Create("Skeleton");
    SkeletonAnimation* skeleton = AddSkeleton(object);
    skeleton->SetTimeScale(c.own);
    // The time scale is global, so each case sets it anew before its frames run.
    Time::SetTimeScale(c.game);
    auto entry = skeleton->AnimationState().SetAnimation(0, "Raise", false);
    ASSERT_TRUE(entry);
    Frames(5);
    EXPECT_NEAR(entry->TrackTime(), c.trackTime, 1e-5f);
    // The body has turned by 90 degrees per second of the track, carrying the arm.
    const float turn = 90 * c.trackTime * kDeg2Rad;
    const auto arm = skeleton->BoneWorldPosition("arm");
    ASSERT_TRUE(arm);
    EXPECT_NEAR(arm->x, std::cos(turn), 1e-4f);
    EXPECT_NEAR(arm->y, 1 + std::sin(turn), 1e-4f);
    object->SetActive(false);
  }
}

TEST_F(WorldSkeleton, AnAnimationSetBeforeTheFrameShowsInThatFramesPicture) {
  SkeletonAnimation* skeleton = AddSkeleton(GameObject::Create("Skeleton"));
  skeleton->AnimationState().SetAnimation(1, "Shift", true);
  EXPECT_NEAR(Centre(Part(DrawListBuilder::Build(), kBodySprite)[0]).x, Raster({0, 1}).x, 0.01f);  // not posed yet
  Frames(1);
  // The clip's key of x 3, y 0 is added to the body's setup position (0, 1), hence (3, 1).
  EXPECT_NEAR(Centre(Part(DrawListBuilder::Build(), kBodySprite)[0]).x, Raster({3, 1}).x, 0.01f);
}

TEST_F(WorldSkeleton, ColourAndAlphaTintEveryPart) {
  SkeletonAnimation* skeleton = AddSkeleton(GameObject::Create("Skeleton"));
  // The slot's colour is "ffffff80", and hex 80 is 128.
  const float handAlpha = 128 / 255.0f;  // the hand slot's own alpha
  struct Case {
    Color skeleton;
    size_t parts;
  };
  const Case cases[] = {{{1, 1, 1, 1}, 2}, {{1, 1, 1, 0.5f}, 2}, {{1, 0.5f, 0.25f, 1}, 2}, {{1, 1, 1, 0}, 0}};
  for (const Case& c : cases) {
    skeleton->Skeleton().SetColor(c.skeleton);
    const DrawList list = DrawListBuilder::Build();
    // Fully transparent parts give no commands at all, so the count has to hold before parts are
    // looked up by index.
    ASSERT_EQ(list.commands.size(), c.parts);
    if (c.parts == 0) continue;
    const Color body = Part(list, kBodySprite)[0].color, hand = Part(list, kHandSprite)[0].color;
    EXPECT_EQ(body, c.skeleton);
    // The skeleton's alpha and the slot's multiply: 0.5 * 128 / 255 is about 0.251. The slot's own
    // colour is white, so green passes through unchanged.
    EXPECT_NEAR(hand.a, c.skeleton.a * handAlpha, 1e-6f);
    EXPECT_FLOAT_EQ(hand.g, c.skeleton.g);
  }
  // The last case left the alpha at 0; white restores a full colour before the alpha is set by
  // itself.
  skeleton->Skeleton().SetColor(Color::white());
  skeleton->Skeleton().SetAlpha(0.25f);  // the fighter's fade
  EXPECT_FLOAT_EQ(Part(DrawListBuilder::Build(), kBodySprite)[0].color.a, 0.25f);
}

TEST_F(WorldSkeleton, APartWithoutItsSpriteIsLeftOutWithOneWarning) {
  std::string json = presenter_test::kProbeJson;
  // Replaces the first match, which is the hand's attachment; the body keeps a sprite that exists.
  json.replace(json.find(kHandSprite), std::string(kHandSprite).size(), "Sprites/Nowhere/hand");
  auto* skeleton = GameObject::Create("Skeleton")->AddComponent<SkeletonAnimation>();
  skeleton->SetSkeletonData(ProbeData(json));
  EXPECT_EQ(Drawn(DrawListBuilder::Build()), (std::vector<std::string>{kBodySprite}));
  // The second build repeats the lookup of the absent sprite, which is what the count of one
  // warning below is about.
  EXPECT_EQ(Drawn(DrawListBuilder::Build()), (std::vector<std::string>{kBodySprite}));
  int warnings = 0;
  for (const auto& [level, message] : logs()) warnings += message.find("Sprites/Nowhere/hand") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(WorldSkeleton, WithoutDataItIsAnEmptySkeletonThatDrawsNothing) {
  auto* skeleton = GameObject::Create("Skeleton")->AddComponent<SkeletonAnimation>();
  EXPECT_TRUE(skeleton->Skeleton().Bones().empty());
  // The state exists even without data, so callers can use it; it just knows no clips and returns
  // no entry.
  EXPECT_FALSE(skeleton->AnimationState().SetAnimation(1, "Idle", true));
  EXPECT_FALSE(skeleton->BoneWorldPosition("Bullet"));
  Frames(2);
  EXPECT_TRUE(DrawListBuilder::Build().commands.empty());
}

TEST_F(WorldSkeleton, StartingOverKeepsTheStatesListenersButNotItsTracks) {
  SkeletonAnimation* skeleton = AddSkeleton(GameObject::Create("Skeleton"));
  int completions = 0;
  skeleton->AnimationState().Complete.Add([&](TrackEntry&) { ++completions; });
  skeleton->AnimationState().SetAnimation(1, "Shift", true);
  // Gives the colour a value that Initialize has to undo.
  skeleton->Skeleton().SetAlpha(0);
  Frames(1);

  skeleton->SetSkeletonData(skeleton->skeletonData());  // the same data: nothing changes
  EXPECT_TRUE(skeleton->AnimationState().GetCurrent(1));

  // Unlike the call above, this does start over: the track, the colour and the pose all go back.
  skeleton->Initialize();
  EXPECT_FALSE(skeleton->AnimationState().GetCurrent(1));
  EXPECT_EQ(skeleton->Skeleton().GetColor(), Color::white());
  EXPECT_NEAR(skeleton->BoneWorldPosition("body")->x, 0, 1e-6f);  // back in the setup pose

  // Counts from here, so that the result speaks just for the clip played after starting over.
  completions = 0;
  skeleton->AnimationState().SetAnimation(0, "Raise", false);
  // Eleven frames of 0.1 s run to 1.1 s, a frame past the 1 s clip, so rounding in the sum cannot
  // leave it short of its end. The count shows that the listener added before Initialize is still
  // attached, and attached once.
  Frames(11);
  EXPECT_EQ(completions, 1);
}

TEST_F(WorldSkeleton, DataByPathIsSharedWithinARunAndAMissingPathKeepsTheData) {
  auto* a = GameObject::Create("A")->AddComponent<SkeletonAnimation>();
  auto* b = GameObject::Create("B")->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(a->SetSkeletonDataPath("Skeletons/Fighters/Melee_03"));
  ASSERT_TRUE(b->SetSkeletonDataPath("Skeletons/Fighters/Melee_03"));
  // Compares pointers, not content: both components hold the same data object.
  EXPECT_EQ(a->skeletonData(), b->skeletonData());
  EXPECT_EQ(a->skeletonData()->name, "Melee_03");

  // The failed call returns false and logs the path, and the component goes on with what it had.
  EXPECT_FALSE(a->SetSkeletonDataPath("Skeletons/Fighters/Melee_99"));
  EXPECT_TRUE(Logged("Skeletons/Fighters/Melee_99"));
  EXPECT_EQ(a->skeletonData()->name, "Melee_03");

  // Holding the old data across the reset keeps its memory in use, so newly read data cannot turn
  // up at the same address and look equal.
  const auto first = a->skeletonData();
  Runtime::Reset();
  EXPECT_NE(Resources::Load<SkeletonData>("Skeletons/Fighters/Melee_03"), first);  // a new run reads it afresh
}

}  // namespace
