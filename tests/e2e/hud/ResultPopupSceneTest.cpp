// The result popup as the scene builds it, tapped like a player would, and
// the popup list's lookups.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "screens/popups/SummonPopup.h"

namespace hud_test {
namespace {

constexpr float kUntilPopup = 1.5f + 6.0f / 60;

class ResultPopupScene : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartScene(6, 0, {{2, 0, 100}});
    // Subscribed before the fight ends, so that no hide or payment goes uncounted.
    popup->OnHided.Add([this] { ++hidden; });
    popup->OnEarnCoin.Add([this](double) { ++payments; });
    EndFight(Team::Player);
    Seconds(kUntilPopup);
    ASSERT_TRUE(popup->gameObject().activeSelf());
  }
  void TapScreen(engine::Vector2 at) {
    engine::HeadlessBackend::TouchDown(at);
    // A frame between press and release lets the scene see the finger down before it lifts.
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
  // The second tap must add nothing: payments stays at 1.
  Tap(popup->btn_Nothanks->gameObject());
  EXPECT_EQ(payments, 1);
  EXPECT_TRUE(WaitForLevel());
  EXPECT_EQ(Data().level, 7);
}

TEST_F(ResultPopupScene, ASecondHideJoinsTheFirstAndOneLevelFollows) {
  // Counts from here, as the scene has already been started by the set-up.
  const int setUps = levelsSetUp;
  popup->Hide(nullptr);
  Frames(3);
  popup->Hide(nullptr);
  Seconds(3);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(levelsSetUp, setUps + 1);
  EXPECT_EQ(Data().level, 7);
}

// A popup of a kind the scene does not list.
class UnlistedPopup : public Game::Scripts::BasePopup {};

class PopupList : public HudTest {};

TEST_F(PopupList, AMissingPopupIsLoggedAndNotShown) {
  StartScene(6, 0, {{2, 0, 100}});
  EXPECT_EQ(hud->GetPopup<UnlistedPopup>(), nullptr);
  EXPECT_TRUE(Logged("Popup of type UnlistedPopup not found in the list."));
  EXPECT_FALSE(hud->IsAnyPopupActive());
}

TEST_F(PopupList, TheFirstPopupOfATypeIsTheOneFound) {
  StartScene(6, 0, {{2, 0, 100}});
  UnlistedPopup* found[2] = {};
  // The reference fills the array in list order, so found[0] stands before found[1].
  for (UnlistedPopup*& extra : found) {
    auto* object = engine::GameObject::Create("Extra", popup->gameObject().parent());
    // Switched off before the component is added, so that neither extra counts as an active popup
    // below.
    object->SetActive(false);
    extra = object->AddComponent<UnlistedPopup>();
    hud->lstBasepoup.emplace_back(extra);
  }
  EXPECT_EQ(hud->GetPopup<UnlistedPopup>(), found[0]);
  EXPECT_FALSE(hud->IsAnyPopupActive());
  // Shows the one the lookup passes over: the activity check must look beyond the first of a type.
  found[1]->Show();
  EXPECT_TRUE(hud->IsAnyPopupActive());
}

// Without its result popup a level still ends: the plain reward is paid and
// the next level is set up.
TEST_F(PopupList, WithoutAResultPopupTheLevelStillEndsAndPays) {
  StartScene(6, 100, {{2, 0, 100}});
  // Must come before the fight ends, when the popup is looked up. The cast also matches derived
  // types.
  std::erase_if(hud->lstBasepoup, [](const auto& p) { return dynamic_cast<WinLosePopup*>(p.get()) != nullptr; });
  const int setUps = levelsSetUp;
  EndFight(Team::Player);
  EXPECT_TRUE(Logged("Popup of type WinLosePopup not found in the list."));
  Seconds(2);
  EXPECT_EQ(levelsSetUp, setUps + 1);
  EXPECT_EQ(Data().level, 7);
  // The reward is that of level 6, the one just won, though the record already stands at 7.
  EXPECT_EQ(Data().coin, 100 + Game::Battle::Const::GetWinCoinReward(6));
}

TEST_F(PopupList, TheSummonButtonOpensTheSummon) {
  StartScene(6, 0, {{2, 0, 100}});
  hud->OpenSummon();
  EXPECT_TRUE(hud->GetPopup<SummonPopup>()->gameObject().activeSelf());
  EXPECT_TRUE(Sent("ev_btn_summon"));
}

}  // namespace
}  // namespace hud_test
