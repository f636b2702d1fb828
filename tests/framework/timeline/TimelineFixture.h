#pragma once
// Shared pieces of the timeline tests: a clip behaviour that records the
// float it would write, and a player on an object of its own.
#include <memory>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "framework/timeline/BaseBehaviour.h"
#include "framework/timeline/General.h"
#include "framework/timeline/KitTimeline.h"
#include "framework/timeline/TimelineData.h"

namespace timeline_test {

// Records the value of its float at every progress, and counts its starts
// and stops. It needs no target.
class Recorder : public KIT::Timeline::BaseBehaviour<KIT::Timeline::General> {
 public:
  // 0 to 10 with the given curve.
  explicit Recorder(KIT::Ease ease = KIT::Ease::Linear) {
    value.end = 10;
    value.ease = ease;
  }

  KIT::Timeline::FloatData value = KIT::Timeline::FloatData::Default();
  std::vector<float> values;
  int starts = 0;
  int stops = 0;

  void Reset() override { value.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override {
    ++starts;
    value.UpdateFunc(reverse);
  }
  void OnProgress(float progress) override { values.push_back(value.Process(progress)); }
  void OnStop() override { ++stops; }
};

class TimelineTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    player = engine::GameObject::Create("Player")->AddComponent<KIT::Timeline::KitTimeline>();
  }

  template <class B>
  std::shared_ptr<B> AddClip(std::shared_ptr<B> behaviour, float start, float end,
                             engine::Component* instance = nullptr) {
    KIT::Timeline::ClipData clip;
    clip.instance = engine::Ref<engine::Component>(instance);
    clip.start = start;
    clip.end = end;
    clip.behaviour = behaviour;
    player->clips.push_back(clip);
    return behaviour;
  }

  KIT::Timeline::KitTimeline* player = nullptr;
};

}  // namespace timeline_test
