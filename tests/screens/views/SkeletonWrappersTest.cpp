// The skeleton wrappers: animations with and without a skeleton, the event
// relay, idles, skins, tints, fades and the random runner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonJson.h"
#include "screens/views/RandomAnime.h"
#include "screens/views/SkeletonBase.h"
#include "screens/views/SkeletonUIBase.h"

namespace {

constexpr const char* kFigure = R"({
  "name": "Figure",
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ],
  "slots": [
    { "name": "body", "bone": "root", "attachment": "body" },
    { "name": "weapon", "bone": "arm", "attachment": "sword" },
    { "name": "eff_glow", "bone": "root" },
    { "name": "shield_effect", "bone": "arm" },
    { "name": "hat", "bone": "root" }
  ],
  "skins": [
    { "name": "default", "attachments": [
      { "slot": "body", "name": "body", "sprite": "Figure/body", "width": 1, "height": 1 } ] },
    { "name": "red", "attachments": [
      { "slot": "body", "name": "body", "sprite": "Figure/body_red", "width": 1, "height": 1 } ] },
    { "name": "armed", "attachments": [
      { "slot": "weapon", "name": "sword", "sprite": "Figure/sword", "width": 1, "height": 1 } ] }
  ],
  "animations": [
    { "name": "Idle", "duration": 1 },
    { "name": "AtkUp", "duration": 0.5, "events": [ { "time": 0.25, "name": "Hit" } ] },
    { "name": "Run", "duration": 0.4 }
  ]
})";

// Parses afresh on each call, so two calls give distinct objects with equal content. A parse error
// fails the test with its message, but the null result is still returned.
std::shared_ptr<const engine::SkeletonData> Figure(const std::string& name = "Figure") {
  std::string error;
  auto data = engine::ParseSkeletonJson(kFigure, name + ".json", error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Builds wrappers for world and interface figures, with or without the component that does the
// drawing. The scene owns the objects once they are attached; the fixture holds plain pointers to
// them.
class SkeletonWrappers : public testing_support::RuntimeTest {
 protected:
  // A world figure and its wrapper, made together as a template would.
  SkeletonBase* WorldFigure(bool withSkeleton = true) {
    // Built detached so that the skeleton, its data and the wrapper's reference are all in place
    // before the object enters the scene. Attach takes over ownership; the wrapper pointer stays
    // usable because only the owning handle moves.
    auto object = engine::GameObject::CreateDetached("Fighter");
    auto* wrapper = object->AddComponent<SkeletonBase>();
    if (withSkeleton) {
      skeleton = object->AddComponent<engine::SkeletonAnimation>();
      skeleton->SetSkeletonData(Figure());
      wrapper->animmation = skeleton;
    }
    engine::GameObject::Attach(std::move(object));
    return wrapper;
  }
  // The interface counterpart, with the same order: wire everything first, attach last. Without a
  // graphic the wrapper's animmation stays unset.
  SkeletonUIBase* InterfaceFigure(bool withGraphic = true) {
    auto object = engine::GameObject::CreateDetached("Hero");
    auto* wrapper = object->AddComponent<SkeletonUIBase>();
    if (withGraphic) {
      graphic = object->AddComponent<engine::SkeletonGraphic>();
      graphic->SetSkeletonData(Figure());
      wrapper->animmation = graphic;
    }
    engine::GameObject::Attach(std::move(object));
    return wrapper;
  }
  void Frame(float dt = 0.25f) { engine::Runtime::Current().Step(dt); }

  // Set by the builders only when they add a skeleton or graphic, so each points at the latest
  // such component and is null before the first.
  engine::SkeletonAnimation* skeleton = nullptr;
  engine::SkeletonGraphic* graphic = nullptr;
};

// Callers may wait on the completion action to go on, so it must run even if nothing can play. No
// frame is stepped here: each call has to run its action before returning, and the counter climbs
// from 1 to 4 over the four calls that take one.
TEST_F(SkeletonWrappers, AnAnimationThatCannotPlayCompletesAtOnce) {
  struct Case {
    const char* name;
    bool withSkeleton;
    std::string animation;
  };
  const Case cases[] = {
      {"no skeleton", false, "Idle"},
      {"no such animation", true, "Fly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int done = 0;
    SkeletonBase* world = WorldFigure(c.withSkeleton);
    EXPECT_EQ(world->SetAnim(0, c.animation, true, [&] { ++done; }), 0);
    EXPECT_EQ(done, 1);
    world->idleAnimNames = {c.animation};
    EXPECT_EQ(world->DOAnimIdle(0, true, [&] { ++done; }), 0);
    EXPECT_EQ(done, 2);
    // Nothing plays on track 0 in either case, so the time read there is 0.
    EXPECT_EQ(world->SetTimeAnim(1, c.animation, false), 0);

    SkeletonUIBase* ui = InterfaceFigure(c.withSkeleton);
    ui->animIdle = c.animation;
    ui->SetAnim(0, c.animation, true, [&] { ++done; });
    ui->AnimIdle(0, true, [&] { ++done; });
    EXPECT_EQ(done, 4);
  }
}

TEST_F(SkeletonWrappers, WithoutASkeletonEveryOtherCallDoesNothing) {
  SkeletonBase* world = WorldFigure(false);
  EXPECT_FALSE(world->HasAnim("Idle"));
  world->SetOrder(3);
  world->SetSkin({"red"});
  world->CheckPos();
  bool faded = false;
  // Even without a skeleton to fade, the action has to run, so code waiting for the fade is not
  // stuck. It is checked after one frame of the fade's full 0.25 s.
  world->Fade(true, 0.25f, [&] { faded = true; });
  Frame();
  EXPECT_TRUE(faded);

  SkeletonUIBase* ui = InterfaceFigure(false);
  // No result to compare here: the calls only have to return normally with no graphic set.
  ui->AddSkin("red");
  ui->SetSkin("red");
  ui->SetSkinByColor(engine::Color::black());
}

TEST_F(SkeletonWrappers, SetAnimPlaysWithItsTimeScaleAndMixAndReportsTheClipLength) {
  SkeletonBase* world = WorldFigure();
  int completions = 0;
  std::vector<std::string> own, relayed;
  // The relay also receives the track entry, so a listener can tell which animation an event
  // belongs to; the per-call action gets the event alone.
  world->AnimationEvent.Add(
      [&](engine::TrackEntry& entry, const engine::SkeletonEvent& e) { relayed.push_back(entry.GetAnimation().name + ":" + e.name); });

  const float length = world->SetAnim(1, "AtkUp", true, [&] { ++completions; },
                                      [&](const engine::SkeletonEvent& e) { own.push_back(e.name); }, 2, 0.1f);
  EXPECT_EQ(length, 0.5f);  // the clip's own length, whatever the time scale
  ASSERT_TRUE(world->trackEntry);
  EXPECT_EQ(world->trackEntry->TrackIndex(), 1);
  EXPECT_EQ(world->trackEntry->TimeScale(), 2);
  EXPECT_EQ(world->trackEntry->MixDuration(), 0.1f);

  // At twice the speed a 0.25 s frame plays one loop of the 0.5 s clip.
  Frame();
  Frame();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(own, (std::vector<std::string>{"Hit", "Hit"}));
  EXPECT_EQ(relayed, (std::vector<std::string>{"AtkUp:Hit", "AtkUp:Hit"}));
}

// Whatever track the new animation goes to, the returned time is that of track 0. Starting Run on
// track 1 leaves Idle at 0.25 s. Starting it on track 0 returns 0, so the time is read after the
// new animation has replaced Idle.
TEST_F(SkeletonWrappers, SetTimeAnimReadsTrackZero) {
  SkeletonBase* world = WorldFigure();
  world->SetAnim(0, "Idle", true);
  Frame();
  EXPECT_EQ(world->SetTimeAnim(1, "Run", true), 0.25f);  // Idle's time on track 0
  EXPECT_EQ(world->SetTimeAnim(0, "Run", true), 0);
}

TEST_F(SkeletonWrappers, AnIdleIsOneOfTheListedNames) {
  SkeletonBase* world = WorldFigure();
  world->idleAnimNames = {"Idle", "Run"};
  // Several seeds let the random choice vary. The returned length must match the chosen name, 1 s
  // for Idle or 0.4 s for Run, so a length taken from another clip would fail.
  for (int seed = 0; seed < 8; ++seed) {
    engine::Random::InitState(seed);
    const float length = world->DOAnimIdle(0, true);
    const std::string& name = world->trackEntry->GetAnimation().name;
    EXPECT_TRUE((name == "Idle" && length == 1) || (name == "Run" && length == 0.4f)) << name;
  }
  world->idleAnimNames.clear();
  EXPECT_EQ(world->DOAnimIdle(0, true), 0);
  EXPECT_TRUE(Logged("no idle animation"));
}

// Matches any part of a name and respects case: "Up" is found inside "AtkUp", while "atk" is not.
TEST_F(SkeletonWrappers, HasAnimLooksForPartOfAName) {
  SkeletonBase* world = WorldFigure();
  const struct {
    const char* part;
    bool found;
  } cases[] = {{"Atk", true}, {"AtkUp", true}, {"Up", true}, {"atk", false}, {"Walk", false}};
  for (auto c : cases) EXPECT_EQ(world->HasAnim(c.part), c.found) << c.part;
}

TEST_F(SkeletonWrappers, SetSkinMakesOneSkinOfTheNamedOnesAndSetOrderSortsTheFigure) {
  SkeletonBase* world = WorldFigure();
  // The unknown name stands in the middle on purpose: it is logged and skipped, and "armed" after
  // it must still be merged. The result is one combined skin named "Skin" that fills both the body
  // and the weapon slot.
  world->SetSkin({"red", "missing", "armed"});
  EXPECT_TRUE(Logged("no skin 'missing'"));
  auto& figure = skeleton->Skeleton();
  ASSERT_TRUE(figure.GetSkin());
  EXPECT_EQ(figure.GetSkin()->Name(), "Skin");
  EXPECT_EQ(figure.FindSlot("body")->Attachment()->sprite, "Figure/body_red");
  EXPECT_EQ(figure.FindSlot("weapon")->Attachment()->sprite, "Figure/sword");

  figure.FindSlot("body")->color = engine::Color::black();
  // Puts the slot's colour back to white; kFigure gives its slots no colour of their own.
  world->CheckPos();
  EXPECT_EQ(figure.FindSlot("body")->color, engine::Color::white());

  world->SetOrder(7);
  EXPECT_EQ(skeleton->sortingOrder(), 7);
}

// The path repeats the enemy name as folder and prefix, followed by the outcome and the weapon:
// "e1" with a win and "w" gives "e1/e1_win_w".
TEST_F(SkeletonWrappers, EnemyAnimationNames) {
  EXPECT_EQ(SkeletonBase::GetAnimByEnemyAndWeapon("e1", true, "w"), "e1/e1_win_w");
  EXPECT_EQ(SkeletonBase::GetAnimByEnemyAndWeapon("e1", false, "w"), "e1/e1_lose_w");
}

TEST_F(SkeletonWrappers, AFadeStartsFromItsFixedEndAndEndsWithItsAction) {
  SkeletonBase* world = WorldFigure();
  // A start value that a fade-in must discard: it begins at 0 whatever the alpha was before.
  skeleton->Skeleton().SetAlpha(0.5f);
  int done = 0;
  world->Fade(true, 0.5f, [&] { ++done; });
  EXPECT_EQ(skeleton->Skeleton().GetColor().a, 0);
  Frame();
  const float halfway = skeleton->Skeleton().GetColor().a;
  EXPECT_GT(halfway, 0.5f);  // eased out: more than half way after half the time
  EXPECT_LT(halfway, 1);
  Frame();
  EXPECT_EQ(skeleton->Skeleton().GetColor().a, 1);
  EXPECT_EQ(done, 1);

  // A new fade ends the running one without its action; so does disabling.
  world->Fade(false, 0.5f, [&] { done += 10; });
  Frame();
  // The actions add 10 and 100 so that a wrong total names the culprit: 11 would mean the replaced
  // fade ran its action, 101 the disabled one.
  world->Fade(false, 0.5f, [&] { done += 100; });
  Frame();
  world->SetEnabled(false);
  // Two frames make up the full 0.5 s, so a fade still running would have finished and brought the
  // alpha to 0.
  Frame();
  Frame();
  EXPECT_EQ(done, 1);
  EXPECT_GT(skeleton->Skeleton().GetColor().a, 0);
}

TEST_F(SkeletonWrappers, AnInterfaceFigurePlaysOnTrackZeroAndRunsItsPendingActionOnce) {
  SkeletonUIBase* ui = InterfaceFigure();
  int completions = 0, pending = 0;
  // The requested track 2 is ignored: the clip lands on track 0 and track 2 stays empty.
  ui->SetAnim(2, "Run", true, [&] { ++completions; });
  EXPECT_EQ(graphic->AnimationState().GetCurrent(2), nullptr);
  ASSERT_TRUE(graphic->AnimationState().GetCurrent(0));
  EXPECT_EQ(graphic->AnimationState().GetCurrent(0)->GetAnimation().name, "Run");

  // Unlike the action given to SetAnim, which runs at every loop, this one is emptied after its
  // first run. Two loops therefore give 2 completions but only 1 pending call.
  ui->evtComplate = [&] { ++pending; };
  Frame(0.2f);
  Frame(0.2f);  // one loop of 0.4 s
  Frame(0.2f);
  Frame(0.2f);  // and another
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(pending, 1);
  EXPECT_FALSE(ui->evtComplate);

  ui->evtComplate = [&] { ++pending; };
  // The next two frames cover a full 0.4 s loop, yet the waiting action must not run after Stop.
  ui->Stop();
  Frame(0.2f);
  Frame(0.2f);
  EXPECT_EQ(pending, 1);

  ui->evtComplate = [&] { ++pending; };
  // Disabling drops the waiting action at once, with no frame in between, so enabling the wrapper
  // later cannot run a stale one.
  ui->SetEnabled(false);
  EXPECT_FALSE(ui->evtComplate);
}

TEST_F(SkeletonWrappers, ATintSparesTheEffectsAndPaintsTheWeaponsBlue) {
  SkeletonUIBase* ui = InterfaceFigure();
  // Only "hat" has to be listed here; eff_glow and shield_effect are spared on account of their
  // names.
  ui->ignoreSlots = {"hat"};
  ui->lstSlotWeapon = {"weapon"};
  auto& figure = graphic->Skeleton();
  // A colour other than white, to tell a slot left alone from one reset to its default.
  figure.FindSlot("eff_glow")->color = engine::Color(0.3f, 0.3f, 0.3f, 1);
  const engine::Color red(1, 0, 0, 1);
  ui->SetSkinByColor(red);
  EXPECT_EQ(figure.FindSlot("body")->color, red);
  // Listed weapon slots turn blue whatever tint is passed, here red.
  EXPECT_EQ(figure.FindSlot("weapon")->color, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(figure.FindSlot("eff_glow")->color, engine::Color(0.3f, 0.3f, 0.3f, 1));
  EXPECT_EQ(figure.FindSlot("shield_effect")->color, engine::Color::white());
  EXPECT_EQ(figure.FindSlot("hat")->color, engine::Color::white());
  for (const char* name : {"eff_glow", "shield_effect", "hat"}) EXPECT_TRUE(Logged(std::string("Ignore ") + name));
}

TEST_F(SkeletonWrappers, InterfaceSkinsByName) {
  SkeletonUIBase* ui = InterfaceFigure();
  ui->AddSkin("red");
  EXPECT_EQ(graphic->Skeleton().GetSkin()->Name(), "red");
  // An unknown name clears the skin here, whereas the world wrapper skips unknown names and keeps
  // the rest.
  ui->SetSkin("missing");
  EXPECT_EQ(graphic->Skeleton().GetSkin(), nullptr);
  ui->SetSkin("armed");
  EXPECT_EQ(graphic->Skeleton().FindSlot("weapon")->Attachment()->sprite, "Figure/sword");
}

TEST_F(SkeletonWrappers, ARandomRunnerLoopsItsRunOnOneOfTheListedFigures) {
  const std::vector<std::shared_ptr<const engine::SkeletonData>> figures = {Figure("A"), Figure("B")};
  // Wires graphic, wrapper and runner before attaching, because the runner makes its pick as the
  // object enters the scene. The checks below read the result without stepping a frame.
  auto make = [&](std::vector<std::shared_ptr<const engine::SkeletonData>> list) {
    auto object = engine::GameObject::CreateDetached("Runner");
    auto* g = object->AddComponent<engine::SkeletonGraphic>();
    auto* ui = object->AddComponent<SkeletonUIBase>();
    ui->animmation = g;
    auto* runner = object->AddComponent<RandomAnime>();
    runner->skeletonUI = ui;
    runner->lstSkeletonData = std::move(list);
    runner->animRun = "Run";
    engine::GameObject::Attach(std::move(object));
    return g;
  };
  for (int seed = 0; seed < 6; ++seed) {
    engine::Random::InitState(seed);
    engine::SkeletonGraphic* g = make(figures);
    ASSERT_TRUE(g->skeletonData());
    // Compares the pointers, not the content, so the graphic must use one of the listed objects
    // itself.
    EXPECT_TRUE(g->skeletonData() == figures[0] || g->skeletonData() == figures[1]);
    auto entry = g->AnimationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetAnimation().name, "Run");
    EXPECT_TRUE(entry->Loop());
  }
  // With an empty list there is nothing to draw from: the runner logs it and leaves track 0 empty.
  engine::SkeletonGraphic* bare = make({});
  EXPECT_EQ(bare->AnimationState().GetCurrent(0), nullptr);
  EXPECT_TRUE(Logged("no skeletons to pick from"));
}

}  // namespace
