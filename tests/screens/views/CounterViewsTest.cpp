/*
 * Checks the coin and gem counters against a loaded save record: what text they show, when they
 * follow the data, and how their label pulses. The fixture loads GameData, sets known balances and
 * wires both views to their labels. Tests then change the data or call a view, and advance the
 * headless backend by fixed steps so that scales can be compared at exact moments of the pulse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenManager.h"
#include "game/data/GameData.h"
#include "screens/views/CoinInfoView.h"
#include "screens/views/GemInfoView.h"

namespace {

using engine::HeadlessBackend;
using engine::Text;
using KIT::Template::Scripts::GameData;

// The whole pulse lasts 0.15 s, so each step of this length is 0.0375 s and four of them finish
// it.
constexpr float kQuarter = 0.15f / 4;  // a quarter of the pulse

class CounterViews : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    GameData::Load();
    data = GameData::Instance();
    data->coin = 1500;
    data->gem = 7;

    engine::GameObject* coinObject = engine::GameObject::Create("Coin");
    // Kept inactive so that txt_coin is already set when the view becomes active.
    coinObject->SetActive(false);
    coins = coinObject->AddComponent<CoinInfoView>();
    coinLabel = engine::GameObject::Create("txt_coin", coinObject)->AddComponent<Text>();
    coins->txt_coin = coinLabel;
    coinObject->SetActive(true);

    engine::GameObject* gemObject = engine::GameObject::Create("Gem");
    gems = gemObject->AddComponent<GemInfoView>();
    gemLabel = engine::GameObject::Create("txt_gem", gemObject)->AddComponent<Text>();
    gems->txt_gem = gemLabel;
    // A marker text: a test that still reads "old" knows the view has not written to the label.
    gemLabel->SetText("old");
  }

  static float ScaleOf(const Text* label) { return label->transform().localScale().x; }

  GameData* data = nullptr;
  CoinInfoView* coins = nullptr;
  GemInfoView* gems = nullptr;
  Text* coinLabel = nullptr;
  Text* gemLabel = nullptr;
};

TEST_F(CounterViews, CoinCounterShowsTheBalanceBeforeItsFirstFrame) {
  HeadlessBackend::Step();
  EXPECT_EQ(coinLabel->text(), "2K");
}

TEST_F(CounterViews, SpendingCoinsRefreshesTheCounterAndEarningDoesNot) {
  HeadlessBackend::Step();
  data->ConsumeCoin(600);  // raises the spent amount, the label shows the balance
  EXPECT_EQ(coinLabel->text(), "900");
  // The balance is now 900 + 5000 = 5900, yet the label moves only on the explicit refresh, which
  // rounds 5.9 thousand to "6K".
  data->AddCoin(5000);
  EXPECT_EQ(coinLabel->text(), "900");
  coins->RefreshCoin();
  EXPECT_EQ(coinLabel->text(), "6K");
}

TEST_F(CounterViews, DisabledCoinCounterDoesNotFollowTheSpending) {
  HeadlessBackend::Step();
  coins->SetEnabled(false);
  data->ConsumeCoin(600);
  EXPECT_EQ(coinLabel->text(), "2K");
  coins->SetEnabled(true);
  // The 600 spent while the view was disabled still left the data, so the balance is 1500 - 600 -
  // 400 = 500.
  data->ConsumeCoin(400);
  EXPECT_EQ(coinLabel->text(), "500");
}

TEST_F(CounterViews, PulseSwellsFromTheMiddleAndStaysBigUntilTheRefresh) {
  HeadlessBackend::Step();
  // The target is only displayed, not saved, and it exceeds the 32-bit range; 2.5 billion rounds
  // up to "3B".
  coins->SetCoinTarget(2500000000);
  EXPECT_EQ(coinLabel->text(), "3B");
  std::vector<float> scales;
  for (int i = 0; i < 6; ++i) {
    HeadlessBackend::Step(kQuarter);
    scales.push_back(ScaleOf(coinLabel));
  }
  // The scale is back at 1 after two quarters and reaches 1.25 at the fourth. The last two steps
  // lie past the end and prove that the label does not shrink by itself.
  const std::vector<float> expected{1.125f, 1, 1.125f, 1.25f, 1.25f, 1.25f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-4) << "step " << i;
  coins->RefreshCoin();
  EXPECT_EQ(coinLabel->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(CounterViews, RefreshStopsARunningPulse) {
  HeadlessBackend::Step();
  coins->SetCoinTarget(10);
  HeadlessBackend::Step(kQuarter);
  coins->RefreshCoin();
  // These three quarters would have carried the pulse to 1.25; a scale of 1 shows that the refresh
  // ended the tween as well as resetting the label.
  HeadlessBackend::StepFrames(3, kQuarter);
  EXPECT_EQ(ScaleOf(coinLabel), 1);
}

TEST_F(CounterViews, NewPulseKillsTheRunningOne) {
  HeadlessBackend::Step();
  coins->SetCoinTarget(10);
  bool oldCompleted = false;
  // Hooks the first pulse's own tween, so the flag would reveal it finishing after the second
  // target replaced it.
  coins->tweenCore.OnComplete([&] { oldCompleted = true; });
  HeadlessBackend::Step(kQuarter);
  coins->SetCoinTarget(20);
  HeadlessBackend::StepFrames(8, kQuarter);
  EXPECT_FALSE(oldCompleted);
  EXPECT_EQ(coinLabel->text(), "20");
}

TEST_F(CounterViews, PulseStandsStillWhileTheTweensArePaused) {
  HeadlessBackend::Step();
  coins->SetCoinTarget(10);
  KIT::TweenManager::Instance().PauseAll();
  HeadlessBackend::StepFrames(2, kQuarter);
  EXPECT_EQ(ScaleOf(coinLabel), 1);
  KIT::TweenManager::Instance().ResumeAll();
  // One quarter after resuming gives the same 1.125 as a fresh pulse, so the paused steps did not
  // count.
  HeadlessBackend::Step(kQuarter);
  EXPECT_NEAR(ScaleOf(coinLabel), 1.125f, 1e-4);
}

TEST_F(CounterViews, HiddenGemCounterIgnoresItsTarget) {
  gems->Hide();
  gems->SetGemTarget(12);
  HeadlessBackend::Step(kQuarter);
  EXPECT_EQ(gemLabel->text(), "old");
  EXPECT_EQ(ScaleOf(gemLabel), 1);
  gems->Show();
  gems->SetGemTarget(12);
  HeadlessBackend::Step(kQuarter);
  EXPECT_EQ(gemLabel->text(), "12");
  EXPECT_NEAR(ScaleOf(gemLabel), 1.125f, 1e-4);
}

TEST_F(CounterViews, GemRefreshShowsTheSavedGemsAtRest) {
  gems->SetGemTarget(12);
  HeadlessBackend::Step(kQuarter);
  // The text returns to the 7 gems of the data, dropping the target of 12, and the pulse already
  // under way must not move the scale again.
  gems->RefreshGem();
  EXPECT_EQ(gemLabel->text(), "7");
  HeadlessBackend::StepFrames(3, kQuarter);
  EXPECT_EQ(ScaleOf(gemLabel), 1);
}

using CounterWithoutSave = testing_support::RuntimeTest;

// Uses the plain runtime fixture because CounterViews loads the save in its SetUp, which would
// hide this case.
TEST_F(CounterWithoutSave, RefreshBeforeTheSaveIsLoadedKeepsTheTextAndSaysSo) {
  auto* view = engine::GameObject::Create("Coin")->AddComponent<CoinInfoView>();
  auto* label = engine::GameObject::Create("txt")->AddComponent<Text>();
  label->SetText("keep");
  view->txt_coin = label;
  view->RefreshCoin();
  EXPECT_EQ(label->text(), "keep");
  EXPECT_TRUE(Logged("no save record loaded"));
}

}  // namespace
