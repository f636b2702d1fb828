/*
 * Drives the mediation client through simulated frames and turns its callbacks into strings that
 * tests can compare. SetUp and Restart both end in Configure, which empties the record, writes the
 * timings into the shared service settings and subscribes to the client's four callback groups.
 * Seconds and Frames then move the run on at 60 frames a second, and callbacks raised in those
 * steps append to heard. A test that needs other settings has to change them after Configure,
 * which would overwrite them.
 */
#pragma once
// A run with our mediation stand-in: short latencies and advert times, a
// record of every callback it raised ("loaded house_a", "hidden house_a",
// ...), and helpers to start it and to find where things are on screen.
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "platform/MediationClient.h"
#include "platform/ServiceSettings.h"

namespace platform_test {

class MediationRun : public testing_support::RuntimeTest {
 protected:
  // In order of arrival, with all advert formats mixed in one list.
  std::vector<std::string> heard;

  void SetUp() override {
    RuntimeTest::SetUp();
    Configure();
  }

  // A fresh run with the same knobs.
  void Restart() {
    // The reset comes first because Configure subscribes again: a listener surviving from the
    // previous run would enter its callbacks twice.
    engine::Runtime::Reset();
    Configure();
  }

  void Configure() {
    heard.clear();
    auto& m = platform::ServiceSettings::Current().mediation;
    m.initLatency = 0.2f;
    m.loadLatency = 0.5f;
    m.callbackLatency = 0.1f;
    m.fill = 1;
    // With no entries for single units, the general fill of 1 applies and loads succeed.
    m.units.clear();
    m.displayFailRate = 0;
    m.interstitialSeconds = 2;
    m.rewardedSeconds = 4;
    m.rewardedCloseDelay = 1;
    Listen(client().InterstitialCallbacks);
    Listen(client().RewardedCallbacks);
    Listen(client().BannerCallbacks);
    Listen(client().MRecCallbacks);
  }

  static platform::MediationClient& client() { return platform::MediationClient::Instance(); }
  static platform::MediationSettings& settings() { return platform::ServiceSettings::Current().mediation; }

  static void Start() {
    // The 0.3 s wait covers the 0.2 s start latency. A failed ASSERT here leaves only Start, not
    // the test that called it.
    client().InitializeSdk({});
    Seconds(0.3f);
    ASSERT_TRUE(client().IsInitialized());
  }

  static void Seconds(float s) { engine::HeadlessBackend::StepSeconds(s, 1.0f / 60); }
  static void Frames(int n) { engine::HeadlessBackend::StepFrames(n, 1.0f / 60); }

  // The screen rectangle (pixels, origin bottom-left) of an element.
  static engine::Rect ScreenRect(const engine::GameObject& object) {
    engine::Vector3 c[4];
    // Corners 0 and 2 are opposite, bottom-left and top-right, so their difference is the size of
    // an unrotated element. The cast only serves the call; nothing is changed.
    engine::RectTransform::Of(const_cast<engine::GameObject&>(object))->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  // A tap of the left button at a screen point, a frame for each half.
  static void Tap(engine::Vector2 at) {
    engine::HeadlessBackend::TouchDown(at);
    Frames(1);
    engine::HeadlessBackend::TouchUp(at);
    Frames(1);
  }
  static engine::Vector2 Centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

  // Matches the fragment anywhere in an entry and keeps the order, so a unit id works as well as a
  // callback name.
  std::vector<std::string> Heard(const std::string& fragment) const {
    std::vector<std::string> out;
    for (const auto& h : heard) {
      if (h.find(fragment) != std::string::npos) out.push_back(h);
    }
    return out;
  }

 private:
  // The listeners hold this fixture's address, so they must not be raised after it is gone.
  void Listen(platform::AdCallbacks& c) {
    using platform::AdError;
    using platform::AdInfo;
    using platform::AdReward;
    c.OnAdLoadedEvent.Add([this](std::string id, AdInfo) { heard.push_back("loaded " + id); });
    c.OnAdLoadFailedEvent.Add([this](std::string id, AdError e) { heard.push_back("load failed " + id); });
    c.OnAdDisplayedEvent.Add([this](std::string id, AdInfo) { heard.push_back("displayed " + id); });
    c.OnAdClickedEvent.Add([this](std::string id, AdInfo) { heard.push_back("clicked " + id); });
    c.OnAdHiddenEvent.Add([this](std::string id, AdInfo) { heard.push_back("hidden " + id); });
    c.OnAdDisplayFailedEvent.Add(
        [this](std::string id, AdError e, AdInfo) { heard.push_back("display failed " + id + ": " + e.message); });
    c.OnAdReceivedRewardEvent.Add([this](std::string id, AdReward, AdInfo) { heard.push_back("reward " + id); });
    c.OnAdRevenuePaidEvent.Add([this](std::string id, AdInfo info) {
      heard.push_back("revenue " + id + " " + info.adFormat + " " + info.networkName);
    });
  }
};

}  // namespace platform_test
