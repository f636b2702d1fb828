// The result popup: the multiplier under the arrow, the arrow's travel, the
// no-thanks button growing in after 3 s, and one payment whatever is tapped.
#include "screens/popups/WinLosePopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "game/data/GameData.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace {

using engine::HeadlessBackend;
using KIT::Template::Scripts::GameData;

// Checks the result popup by opening it with a known reward, stepping time and recording what its
// earn events report. The six borders cut the bar into five bands that pay 2, 3, 5, 3 and 2 times
// the reward, and the arrow's x picks the band. A band includes its left border: -228 pays 3 and
// -228.01 pays 2, while the far end at 370 still pays 2. Payments are collected in lists, so a
// repeated one shows up as an extra entry.
constexpr float kP[6] = {-370, -228, -76, 76, 228, 370};

class ResultPopup : public uikit_test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    GameData::Load();
    // The balance before the win, which the gem event reports as its first number: 20 with 3 won
    // arrives as (20, 3).
    GameData::Instance()->gem = 20;
    engine::GameObject* g = ui_test::MakeBox("WinLosePopup", canvasObject(), 0, 0, 1080, 1920);
    // Inactive while the fields are wired; Open shows it after Init has set the result.
    g->SetActive(false);
    popup = g->AddComponent<WinLosePopup>();
    popup->lstPosition.assign(std::begin(kP), std::end(kP));
    engine::GameObject* bar = ui_test::MakeBox("Bar", g, 150, 900, 780, 110);
    popup->arrow = engine::RectTransform::Of(*ui_test::MakeBox("Arrow", bar, 0, 0, 70, 80));
    popup->txt_coinClaimAds = ui_test::MakeBox("Claim", g, 0, 0, 200, 80)->AddComponent<engine::Text>();
    engine::GameObject* noThanks = &ui_test::MakeImage("NoThanks", g, 300, 300, 400, 100)->gameObject();
    noThanks->AddComponent<engine::Button>();
    popup->btn_Nothanks = noThanks->AddComponent<KIT::KitButton>();
    popup->OnEarnCoin.Add([this](double coin) { paid.push_back(coin); });
    popup->OnEarnGem.Add([this](int before, int gems) { gemsPaid.emplace_back(before, gems); });
  }

  void Open(bool win, double coin, bool showGem = false, int gem = 0) {
    popup->Init(win, coin, showGem, gem);
    popup->Show();
  }
  float ArrowX() const { return popup->arrow->anchoredPosition().x; }
  static void Seconds(float s) { HeadlessBackend::StepSeconds(s); }

  WinLosePopup* popup = nullptr;
  std::vector<double> paid;
  std::vector<std::pair<int, int>> gemsPaid;
};

struct BorderCase {
  float x;
  int multiplier;
};

class Multiplier : public ResultPopup, public testing::WithParamInterface<BorderCase> {};

TEST_P(Multiplier, FollowsTheBarsBorders) {
  EXPECT_EQ(popup->GetMutipleByPosX(GetParam().x), GetParam().multiplier) << "x = " << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Borders, Multiplier,
                         testing::Values(BorderCase{kP[0], 2}, BorderCase{kP[1] - 0.01f, 2}, BorderCase{kP[1], 3},
                                         BorderCase{kP[2] - 0.01f, 3}, BorderCase{kP[2], 5}, BorderCase{0, 5},
                                         BorderCase{kP[3] - 0.01f, 5}, BorderCase{kP[3], 3},
                                         BorderCase{kP[4] - 0.01f, 3}, BorderCase{kP[4], 2}, BorderCase{kP[5], 2}));

TEST_F(ResultPopup, ABarWithoutItsSixPositionsPaysDouble) {
  // Three entries cannot describe five bands, so the popup logs the problem and falls back to 2
  // instead of reading past the list.
  popup->lstPosition = {0, 1, 2};
  EXPECT_EQ(popup->GetMutipleByPosX(1.5f), 2);
  EXPECT_TRUE(Logged("six positions"));
}

// One crossing of the 740 units takes 1.2 s. At 0.6 s the arrow is near 0, in the middle band, so
// 100 is offered as 500; at 1.2 s it is near 370 and the offer is 200; at 2.4 s it is back at the
// start. The tolerance of 8 allows for frame steps and stays well inside a band.
TEST_F(ResultPopup, TheArrowSweepsTheBarToAndFroAndPricesTheAdvert) {
  Open(true, 100);
  EXPECT_EQ(ArrowX(), kP[0]);
  Seconds(0.6f);
  EXPECT_NEAR(ArrowX(), 0, 8);
  EXPECT_EQ(popup->txt_coinClaimAds->text(), "500");
  Seconds(0.6f);
  EXPECT_NEAR(ArrowX(), kP[5], 8);
  EXPECT_EQ(popup->txt_coinClaimAds->text(), "200");
  Seconds(1.2f);
  EXPECT_NEAR(ArrowX(), kP[0], 8) << "and back";
}

TEST_F(ResultPopup, NoThanksGrowsInAfterThreeSeconds) {
  Open(false, 100);
  engine::Transform& button = popup->btn_Nothanks->transform();
  EXPECT_EQ(button.localScale().x, 0);
  Seconds(2.9f);
  EXPECT_EQ(button.localScale().x, 0);
  // Brings the time to 3.4 s, so the growth has to finish within 0.4 s of the 3 s delay.
  Seconds(0.5f);
  EXPECT_NEAR(button.localScale().x, 1, 1e-4f);
}

TEST_F(ResultPopup, NoThanksPaysThePlainRewardOnceAndTheGemsOfAWin) {
  Open(true, 120, true, 3);
  popup->HandleNoThanks();
  popup->HandleNoThanks();
  // Comes after a choice has been made, so it must add no payment, just like the second no-thanks.
  popup->HandleClaimRewardByAds();
  Seconds(1);
  EXPECT_EQ(paid, (std::vector<double>{120}));
  ASSERT_EQ(gemsPaid.size(), 1u);
  EXPECT_EQ(gemsPaid[0], std::make_pair(20, 3)) << "the gems before the win and the gems won";
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(ResultPopup, AnAdvertThatDoesNotPayLeavesBothChoicesOpen) {
  Open(false, 80);
  Seconds(0.3f);
  popup->HandleClaimRewardByAds();  // no advert can show here
  // The failed advert has to release the choice again; if isSelected stayed set, the no-thanks
  // below would pay nothing.
  EXPECT_FALSE(popup->isSelected);
  const float x = ArrowX();
  Seconds(0.1f);
  EXPECT_NE(ArrowX(), x) << "the arrow moves again";
  popup->HandleNoThanks();
  Seconds(1);
  EXPECT_EQ(paid, (std::vector<double>{80}));
  EXPECT_TRUE(gemsPaid.empty()) << "a loss pays no gems";
}

}  // namespace
