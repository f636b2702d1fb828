// The result popup as the scene builds it, tapped like a player would, and
// the popup list's lookups.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/SummonPopup.h"

namespace hud_test {
namespace {

constexpr float kUntilPopup = 1.5f + 6.0f / 60;

class ResultPopupScene : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartScene(6, 0, {{2, 0, 100}});
    popup->OnHided.Add([this] { ++hidden; });
    popup->OnEarnCoin.Add([this](double) { ++payments; });
    EndFight(Team::Player);
    Seconds(kUntilPopup);
    ASSERT_TRUE(popup->gameObject().activeSelf());
  }
  void TapScreen(engine::Vector2 at) {
    engine::HeadlessBackend::TouchDown(at);
    Frames(1);
    engine::HeadlessBackend::TouchUp(at);
    Frames(1);
  }
  int hidden = 0;
  int payments = 0;
};

// A close by the shade would pay nothing and leave the level unrewarded.
TEST_F(ResultPopupScene, ATapOnTheShadeDoesNotCloseIt) {
  EXPECT_FALSE(popup->mask);
  TapScreen({60, 60});
  Seconds(1);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(payments, 0);
}

TEST_F(ResultPopupScene, NoThanksTakesTapsOnlyOnceItHasGrownIn) {
  Tap(popup->btn_Nothanks->gameObject());
  EXPECT_EQ(payments, 0) << "hidden for its first three seconds";
  Seconds(3.5f);
  Tap(popup->btn_Nothanks->gameObject());
  Tap(popup->btn_Nothanks->gameObject());
  EXPECT_EQ(payments, 1);
  EXPECT_TRUE(WaitForLevel());
  EXPECT_EQ(Data().level, 7);
}

TEST_F(ResultPopupScene, ASecondHideJoinsTheFirstAndOneLevelFollows) {
  const int setUps = levelsSetUp;
  popup->Hide(nullptr);
  Frames(3);
  popup->Hide(nullptr);
  Seconds(3);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(levelsSetUp, setUps + 1);
  EXPECT_EQ(Data().level, 7);
}

class PopupList : public HudTest {};

TEST_F(PopupList, AMissingPopupIsLoggedAndItsShowSkipped) {
  StartScene(6, 0, {{2, 0, 100}});
  hud->OpenSummon();
  EXPECT_TRUE(Logged("Popup of type SummonPopup not found in the list."));
  EXPECT_TRUE(Sent("ev_btn_summon"));
  EXPECT_FALSE(hud->IsAnyPopupActive());
}

TEST_F(PopupList, TheFirstPopupOfATypeIsTheOneFound) {
  StartScene(6, 0, {{2, 0, 100}});
  SummonPopup* found[2] = {};
  for (SummonPopup*& summon : found) {
    auto* object = engine::GameObject::Create("SummonPopup", popup->gameObject().parent());
    object->SetActive(false);
    summon = object->AddComponent<SummonPopup>();
    hud->lstBasepoup.emplace_back(summon);
  }
  EXPECT_EQ(hud->GetPopup<SummonPopup>(), found[0]);
  hud->OpenSummon();
  EXPECT_TRUE(found[0]->gameObject().activeSelf());
  EXPECT_FALSE(found[1]->gameObject().activeSelf());
  EXPECT_TRUE(hud->IsAnyPopupActive());
}

}  // namespace
}  // namespace hud_test
