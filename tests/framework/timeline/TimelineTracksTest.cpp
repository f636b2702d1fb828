// The game's clips played by the engine's director through the four tracks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/timeline/ClipAssets.h"
#include "framework/timeline/TimelineTracks.h"

using namespace KIT::Timeline;

namespace {

// Asks each track about each clip asset and compares the answers as one string, so a failure shows
// at which position a track takes too much or too little. The clips are default made and never
// played.
TEST(TimelineTracks, EachTrackTakesTheClipsOfItsTarget) {
  const std::shared_ptr<const engine::PlayableAsset> assets[] = {
      std::make_shared<ImgColor>(),   std::make_shared<TxtColor>(),         std::make_shared<ImgFillAmount>(),
      std::make_shared<RTAnchor>(),   std::make_shared<RTAnchorPosition>(), std::make_shared<RTSizeDelta>(),
      std::make_shared<TPosition>(),  std::make_shared<TLocalPosition>(),   std::make_shared<TRotate>(),
      std::make_shared<TLocalRotate>(), std::make_shared<TScale>(),         std::make_shared<TActive>(),
      std::make_shared<TEvent>(),
  };
  struct Case {
    std::shared_ptr<engine::TrackAsset> track;
    std::string takes;  // one mark per asset above: x taken, . refused
  };
  // Position n of a row belongs to asset n, so the two lists must keep the same order. The
  // rectangle row takes positions 3 to 10, that is its own three clips and the five that move,
  // turn or scale a transform, but not TActive at 11. TEvent, the last one, is refused by the four
  // tracks.
  const Case cases[] = {
      {std::make_shared<ImageTrack>(), "x.x.........."},
      {std::make_shared<TextTrack>(), ".x..........."},
      {std::make_shared<TransformTrack>(), "......xxxxxx."},
      {std::make_shared<RectTransformTrack>(), "...xxxxxxxx.."},
  };
  for (const Case& c : cases) {
    std::string got;
    for (auto& asset : assets) got += c.track->AcceptsClip(*asset) ? 'x' : '.';
    EXPECT_EQ(got, c.takes);
  }
}

// Gives each test an empty timeline and a director that waits for Play(). A test fills the
// timeline, hands it to the director, binds its tracks to targets, and then plays it in
// quarter-second frames.
class DirectedClips : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    director = engine::GameObject::Create("Director")->AddComponent<engine::PlayableDirector>();
    director->playOnStart = false;
    timeline = std::make_shared<engine::TimelineAsset>();
  }
  // A quarter second is exact in binary, so four frames add up to exactly 1 and positions can be
  // compared without a tolerance.
  void Frame() { engine::Runtime::Current().Step(0.25f); }

  engine::PlayableDirector* director = nullptr;
  std::shared_ptr<engine::TimelineAsset> timeline;
};

TEST_F(DirectedClips, ATransformTrackMovesItsObject) {
  auto* box = engine::GameObject::Create("Box");
  auto move = std::make_shared<TLocalPosition>();
  move->behaviour.localPosition.end = {10, 0, 0};
  // With a linear ease the value is the plain fraction of the clip: after one frame 0.25 of the
  // way from 0 to 10, which is 2.5.
  move->behaviour.localPosition.ease = KIT::Ease::Linear;
  auto& track = timeline->CreateTrack<TransformTrack>();
  track.AddClip(move, 0, 1);
  director->SetPlayableAsset(timeline);
  director->SetGenericBinding(track, box);

  director->Play();
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    Frame();
    xs.push_back(box->transform().localPosition().x);
  }
  EXPECT_EQ(xs, (std::vector<float>{2.5f, 5, 7.5f, 10}));
  // The fourth frame reaches the end of the one clip at time 1, and the director is expected to
  // stop there by itself.
  EXPECT_EQ(director->state(), engine::PlayState::Paused);
}

TEST_F(DirectedClips, EachPlayStartsFromTheTargetsValueWhenItIsFirstReached) {
  auto* panel = engine::GameObject::Create("Panel")->AddComponent<engine::RectTransform>();
  panel->SetAnchoredPosition({4, 0});
  auto slide = std::make_shared<RTAnchorPosition>();
  // With useCurrent the start comes from the panel, here x = 4, and not from the clip's own start
  // value.
  slide->behaviour.anchoredPosition3D.useCurrent = true;
  slide->behaviour.anchoredPosition3D.end = {10, 0, 0};
  slide->behaviour.anchoredPosition3D.ease = KIT::Ease::Linear;
  auto& track = timeline->CreateTrack<RectTransformTrack>();
  track.AddClip(slide, 0, 1);
  director->SetPlayableAsset(timeline);
  director->SetGenericBinding(track, panel);

  director->Play();
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 4);
  Frame();
  // A quarter of the way from 4 to 10 is 4 + 6 * 0.25 = 5.5.
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 5.5f);

  // Every play works on a fresh copy of the clip, so it looks again.
  director->Stop();
  // Moved between Stop and Play, so the second play has to start from 2: 2 + 8 * 0.25 = 4. A start
  // kept from the first play would give 5.5 again.
  panel->SetAnchoredPosition({2, 0});
  director->Play();
  Frame();
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 4);
  // The authored clip is untouched.
  EXPECT_FALSE(slide->behaviour.anchoredPosition3D.HasOverrideStart);
}

TEST_F(DirectedClips, ImageAndTextTracksTintTheirGraphics) {
  auto* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
  auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
  auto tint = std::make_shared<ImgColor>();
  // Just one end of each colour clip is set; the expected halves need red to end at 1 here and the
  // label's alpha to start at 1.
  tint->behaviour.color.start = engine::Color::black();
  tint->behaviour.color.ease = KIT::Ease::Linear;
  auto fade = std::make_shared<TxtColor>();
  fade->behaviour.color.end = engine::Color::clear();
  fade->behaviour.color.ease = KIT::Ease::Linear;
  auto& imageTrack = timeline->CreateTrack<ImageTrack>();
  imageTrack.AddClip(tint, 0, 1);
  auto& textTrack = timeline->CreateTrack<TextTrack>();
  textTrack.AddClip(fade, 0, 1);
  director->SetPlayableAsset(timeline);
  // Bound to the object or to the graphic itself: both find the graphic.
  director->SetGenericBinding(imageTrack, &image->gameObject());
  director->SetGenericBinding(textTrack, label);

  director->Play();
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(image->color().r, 0.5f);
  EXPECT_FLOAT_EQ(label->color().a, 0.5f);
}

// Start and end are the same time, so there is no length to divide by for a progress. Such a clip
// has to do nothing before its time and apply its end value in the frame that reaches it.
TEST_F(DirectedClips, AClipOfNoLengthIsCompleteOnceReached) {
  auto* box = engine::GameObject::Create("Box");
  auto jump = std::make_shared<TLocalPosition>();
  jump->behaviour.localPosition.end = {10, 0, 0};
  auto hide = std::make_shared<TActive>();
  auto& track = timeline->CreateTrack<TransformTrack>();
  track.AddClip(jump, 0.5, 0.5);
  auto* other = engine::GameObject::Create("Other");
  // The second clip sits on a track and an object of its own, so switching that object off cannot
  // disturb the box.
  auto& hideTrack = timeline->CreateTrack<TransformTrack>();
  hideTrack.AddClip(hide, 1, 1);
  director->SetPlayableAsset(timeline);
  director->SetGenericBinding(track, box);
  director->SetGenericBinding(hideTrack, other);

  director->Play();
  Frame();
  EXPECT_EQ(box->transform().localPosition().x, 0);
  Frame();
  EXPECT_EQ(box->transform().localPosition().x, 10);
  EXPECT_TRUE(other->activeSelf());
  Frame();
  Frame();
  // The clip at time 1 lies on the very end of the timeline, so the frame that finishes the
  // timeline must still run it.
  EXPECT_FALSE(other->activeSelf());
}

}  // namespace
