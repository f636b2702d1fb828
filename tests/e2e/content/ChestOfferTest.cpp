// The chest after a lost fight, as the scene builds it over the main board:
// when it flies, where it goes and parks, the pause while a HUD popup is
// open, the fight start that turns it off, the taps that open its popup;
// and the popup's coin offer for a rewarded advert on the advert stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupsFixture.h"
#include "content/board/MainBoard.h"
#include "content/popups/ChestPopupContent.h"
#include "content/views/ChestManagerContent.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "game/battle/Team.h"
#include "screens/popups/ChestPopup.h"
#include "screens/views/ChestHudSeam.h"
#include "screens/views/ChestManager.h"
#include "services/facade/KitSDK.h"
#include "tests/services/sdk/MediationFixture.h"

namespace popups_e2e {
namespace {

using Game::Battle::Team;
using KIT::Template::Scripts::KitSDK;

// The board and its camera, the chest on a camera canvas over it, the chest
// popup and a stand-in for any other HUD popup (the settings, say) on the
// HUD's canvas, and the HUD's side of the chest: its popups and prices.
template <class Base>
class ChestRun : public PopupsRun<Base> {
 protected:
  using Run = PopupsRun<Base>;

  // The order matters: the base makes the HUD canvas that the popups are built on, and the board
  // comes before the chest, whose canvas needs the board's camera and whose builder needs its
  // manager.
  void SetUp() override {
    Run::SetUp();
    // A fixed seed makes the random draws the same in each run.
    engine::Random::InitState(5);
    board = Content::BuildMainBoard();
    auto* chestCanvas = engine::GameObject::Create("ChestCanvas");
    auto* canvasComponent = chestCanvas->AddComponent<engine::Canvas>();
    canvasComponent->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvasComponent->SetWorldCamera(board.camera);
    chestCanvas->AddComponent<engine::CanvasScaler>();
    chestCanvas->AddComponent<engine::GraphicRaycaster>();
    chest = Content::BuildChestManager(*chestCanvas, *board.manager);
    popup = Content::BuildChestPopup(*this->canvas);
    // A bare object is enough here, as only its active flag is read.
    otherPopup = engine::GameObject::Create("SettingPopup", this->canvas);
    otherPopup->SetActive(false);
    popup->OnEarnCoin.Add([this](double coins) { earned.push_back(coins); });
    // The callbacks capture the fixture and read its fields at each call, so a test can change a
    // price or show the other popup after this point and the chest's side sees the new value.
    ChestHudSeam::Install({.IsAnyPopupActive = [this] { return popup->gameObject().activeSelf() || otherPopup->activeSelf(); },
                           .GetChestPopup = [this] { return popup; },
                           .PriceOfMelee = [this] { return priceOfMelee; },
                           .PriceOfRange = [this] { return priceOfRange; }});
    Run::Step();
  }

  // The level manager's events of a finished fight and the next set-up.
  void LevelAfter(Team winner, int level) {
    // The level is written before the events are raised, so that whatever listens to them already
    // finds the new level.
    Run::Data().level = level;
    board.manager->OnLastAlive.Invoke(winner);
    board.manager->OnInitLevel.Invoke();
  }
  // Into the flight of a loss at level 5.
  void Flying() {
    LevelAfter(Team::Enemy, 5);
    // The extra 0.05 s is three frames, enough to be past the end of the delay without getting far
    // into the flight.
    Run::Seconds(ChestManager::DELAY_SECONDS + 0.05f);
    ASSERT_TRUE(FlyShown());
  }
  // Flights alternate, so it parks on one side or the other.
  void Parked() {
    Flying();
    // The flight has already run for a moment when Flying returns, so one more full flight time
    // takes it past the landing.
    Run::Seconds(ChestManager::FLIGHT_SECONDS);
    ASSERT_TRUE(ParkedShown());
  }

  bool FlyShown() const { return chest->obj_ChestFly->gameObject().activeSelf(); }
  bool LeftShown() const { return chest->btn_ButtonL->gameObject().activeSelf(); }
  bool RightShown() const { return chest->btn_ButtonR->gameObject().activeSelf(); }
  // True when exactly one side button shows; with both or neither the chest doesn't count as
  // parked.
  bool ParkedShown() const { return LeftShown() != RightShown(); }
  bool NothingShown() const { return !FlyShown() && !LeftShown() && !RightShown(); }
  engine::Vector3 ChestAt() const { return chest->obj_ChestFly->transform().position(); }
  // A marker's world x, in the same space as ChestAt, so the two can be compared directly.
  static float X(const engine::Ref<engine::RectTransform>& marker) { return marker->transform().position().x; }

  Content::MainBoard board;
  ChestManager* chest = nullptr;
  ChestPopup* popup = nullptr;
  engine::GameObject* otherPopup = nullptr;
  // The defaults make the ranged fighter the dearer one, which sets the offer at 5 * 117 = 585
  // unless a test changes a price.
  double priceOfMelee = 100, priceOfRange = 117;
  std::vector<double> earned;
};

using ChestFlight = ChestRun<testing_support::RuntimeTest>;

TEST_F(ChestFlight, TheChestFliesOnlyAfterALossFromLevelFive) {
  const struct {
    const char* what;
    std::vector<std::pair<Team, int>> fights;  // each fight's winner, then the level set up after it
    bool flies;
  } cases[] = {
      {"a loss at level 4", {{Team::Enemy, 4}}, false},
      {"a loss at level 5", {{Team::Enemy, 5}}, true},
      {"a win up to level 6", {{Team::Player, 6}}, false},
      {"a win after a loss", {{Team::Enemy, 7}, {Team::Player, 8}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A case's fights follow each other with no time between them, so in the last case the win
    // arrives while the loss's delay is still pending and must cancel it.
    for (auto [winner, level] : c.fights) LevelAfter(winner, level);
    // Stops 0.1 s short of the delay; the 0.15 s further down then ends 0.05 s past it, so the
    // start is pinned from both sides.
    Seconds(ChestManager::DELAY_SECONDS - 0.1f);
    EXPECT_TRUE(NothingShown()) << "nothing during the first second";
    Seconds(0.15f);
    EXPECT_EQ(FlyShown(), c.flies);
    EXPECT_EQ(chest->IsPollRunning(), c.flies);
    // The cases share one chest, so a flight or its poll left running would leak into the next
    // case.
    chest->TurnOffChest();
  }
}

TEST_F(ChestFlight, FlightsAlternateAndParkWhereTheyLand) {
  Flying();
  EXPECT_EQ(chest->obj_ChestFly->transform().localScale().x, -1) << "the first flight runs right to left, mirrored";
  // Strictly between the two markers: the chest has left its start and not yet reached its landing
  // place.
  EXPECT_GT(ChestAt().x, X(chest->rect_R2L_L));
  EXPECT_LT(ChestAt().x, X(chest->rect_R2L_R));
  EXPECT_LE(std::abs(ChestAt().y), ChestManager::HEIGHT_RANGE);
  Seconds(ChestManager::FLIGHT_SECONDS);
  EXPECT_FLOAT_EQ(ChestAt().x, X(chest->rect_R2L_L));
  EXPECT_TRUE(LeftShown());
  EXPECT_FALSE(RightShown());
  EXPECT_FALSE(FlyShown());

  // A second loss without rebuilding the chest, since the direction alternates between flights of
  // the same chest.
  LevelAfter(Team::Enemy, 5);
  EXPECT_TRUE(NothingShown()) << "the next set-up clears the parked chest";
  Seconds(ChestManager::DELAY_SECONDS + 0.05f);
  EXPECT_EQ(chest->obj_ChestFly->transform().localScale().x, 1) << "the next one runs left to right";
  Seconds(ChestManager::FLIGHT_SECONDS);
  EXPECT_FLOAT_EQ(ChestAt().x, X(chest->rect_L2R_R));
  EXPECT_TRUE(RightShown());
  EXPECT_FALSE(LeftShown());
}

TEST_F(ChestFlight, TheDelayRunsOnRealTimeAndTheFlightOnGameTime) {
  LevelAfter(Team::Enemy, 5);
  // A zero scale stops game time while the frames go on, which separates the two clocks.
  engine::Time::SetTimeScale(0);
  Seconds(ChestManager::DELAY_SECONDS + 0.05f);
  ASSERT_TRUE(FlyShown()) << "the delay ignores the time scale";
  const float start = ChestAt().x;
  Seconds(1);
  EXPECT_FLOAT_EQ(ChestAt().x, start) << "the flight stands still with the game";
  engine::Time::SetTimeScale(1);
  Seconds(0.5f);
  EXPECT_NE(ChestAt().x, start);
}

TEST_F(ChestFlight, AnOpenPopupHoldsTheChestWithinATenthOfASecond) {
  Flying();
  Seconds(2);
  otherPopup->SetActive(true);
  // The chest notices a popup only when its poll next runs, so the position is sampled after one
  // poll period and two spare frames, once it must be standing still.
  Seconds(ChestManager::POLL_SECONDS + 2 * kFrame);
  const float held = ChestAt().x;
  Seconds(3);
  EXPECT_FLOAT_EQ(ChestAt().x, held);
  otherPopup->SetActive(false);
  Seconds(ChestManager::POLL_SECONDS + 2 * kFrame);
  EXPECT_LT(ChestAt().x, held) << "on from where it stopped, leftwards";
  // Bounds the step after the close, so a chest that leaps ahead to make up for the held seconds
  // fails.
  EXPECT_GT(ChestAt().x, held - 0.3f);
  // The pause lengthened the flight: by its original end it is still flying.
  Seconds(ChestManager::FLIGHT_SECONDS - 2 - 0.5f);
  // About 2 s were flown before the pause and the flight time less 2.5 s after it, which leaves a
  // little under half a second to go. The 3.5 s that follow are ample for the landing.
  EXPECT_TRUE(FlyShown());
  Seconds(3.5f);
  EXPECT_TRUE(LeftShown());
}

TEST_F(ChestFlight, AnOpenPopupHoldsTheDelayToo) {
  LevelAfter(Team::Enemy, 5);
  otherPopup->SetActive(true);
  Seconds(3);
  EXPECT_TRUE(NothingShown());
  otherPopup->SetActive(false);
  // Allows a whole delay after the close, with 0.2 s to spare for the poll to notice it, so the
  // check holds whether the delay resumes or starts over.
  Seconds(ChestManager::DELAY_SECONDS + 0.2f);
  EXPECT_TRUE(FlyShown());
}

TEST_F(ChestFlight, TheFightStartTurnsTheChestOffForTheLevel) {
  Flying();
  chest->TurnOffChest();
  EXPECT_TRUE(NothingShown()) << "hidden at once";
  EXPECT_FALSE(chest->IsPollRunning());
  // Longer than a whole flight, so a chest that was only hidden and still moving would have parked
  // by now.
  Seconds(ChestManager::FLIGHT_SECONDS + 2);
  EXPECT_TRUE(NothingShown()) << "it does not come back in that level";
}

TEST_F(ChestFlight, TapsOnTheFlyingAndTheParkedChestOpenItsPopup) {
  Flying();
  Seconds(1);
  // The chest's canvas is drawn through the board's camera, so Tap needs that camera to turn the
  // world position into a screen point.
  Tap(chest->obj_ChestFly->gameObject(), board.camera);
  EXPECT_TRUE(Shown(*popup)) << "the mirrored flying chest takes the tap";
  // The comma operator steps the run first and reads the position after it, so the value is taken
  // once the poll has seen the popup.
  const float held = (Seconds(ChestManager::POLL_SECONDS + 2 * kFrame), ChestAt().x);
  Seconds(1);
  EXPECT_FLOAT_EQ(ChestAt().x, held) << "its own popup holds it too";
  popup->Hide(nullptr);
  // Covers the popup's close, the poll that notices it and a full flight, more than the rest of
  // this one. It is the chest's first flight, so it lands on the left.
  Seconds(popup->CloseDuration() + ChestManager::POLL_SECONDS + ChestManager::FLIGHT_SECONDS);
  ASSERT_TRUE(LeftShown());
  Tap(chest->btn_ButtonL->gameObject(), board.camera);
  EXPECT_TRUE(Shown(*popup));
}

// ---- the popup's offer, on the advert stand-in ----

class ChestCollect : public ChestRun<services_test::MediationRun> {
 protected:
  // Kept out of SetUp because one case below needs a run whose adverts were never started.
  void StartAdverts() {
    Build();
    RunCycle();
    StartAds();
  }
  // Collects from the start of the run, not since the last call, so a caller that wants one
  // round's events has to cut off the earlier ones.
  std::vector<std::string> ChestEvents() {
    std::vector<std::string> names;
    for (const std::string& name : SentNames()) {
      if (name.find("chest") != std::string::npos) names.push_back(name);
    }
    return names;
  }
};

TEST_F(ChestCollect, TheOfferIsWorthFiveOfTheDearerFighter) {
  const struct {
    double melee, range;
    // The first two cases swap the prices, which shows that the dearer fighter counts whichever
    // type it is: 5 * 117 = 585. In the last, 5 * 2500 = 12500 is shown rounded as 13K.
    const char* label;
  } cases[] = {{100, 117, "+585"}, {117, 100, "+585"}, {2500, 1800, "+13K"}};
  for (const auto& c : cases) {
    priceOfMelee = c.melee;
    priceOfRange = c.range;
    Open(*popup);
    EXPECT_EQ(popup->txt_Coin->text(), c.label);
    popup->HideAction();
  }
  // The label rounds but the amount doesn't: the last case still holds the full 12500.
  EXPECT_DOUBLE_EQ(popup->coinAmount, 12500);
}

TEST_F(ChestCollect, AnAdvertNotWatchedLeavesThePopupAndTheChest) {
  const struct {
    const char* what;
    bool started;
  } cases[] = {{"adverts not started", false}, {"no advert to show", true}};
  // The case order is fixed: once adverts are started they stay so for the rest of the test, so
  // the unstarted case has to run first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.started) {
      // Set before the start, so the adverts come up with nothing to show.
      platform::ServiceSettings::Current().mediation.fill = 0;
      StartAdverts();
    }
    Parked();
    Open(*popup);
    Tap(popup->btn_Collect->gameObject());
    // Time for a late reward or close to arrive, so the checks below don't pass merely by being
    // early.
    Seconds(3);
    EXPECT_TRUE(Shown(*popup));
    EXPECT_TRUE(ParkedShown()) << "the chest stays parked";
    EXPECT_TRUE(earned.empty());
    Tap(popup->btn_Close->gameObject());
    Seconds(popup->CloseDuration() + 0.05f);
    EXPECT_FALSE(Shown(*popup));
    EXPECT_TRUE(ParkedShown()) << "closing the popup keeps the chest";
    EXPECT_TRUE(ChestEvents().empty());
    chest->TurnOffChest();
    Seconds(0.6f);  // past the facade's guard between two rewarded requests
  }
}

TEST_F(ChestCollect, AWatchedAdvertPaysOnceAndTurnsTheChestOff) {
  const struct {
    int level;
    std::vector<std::string> events;
  } cases[] = {
      {11, {"ev_ads_chest_11", "ev_ads_open_chest"}},
      {12, {"ev_ads_open_chest"}},
      {7, {"ev_ads_chest_7", "ev_ads_open_chest"}},
  };
  StartAdverts();
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Marks where this round's events begin, as the list keeps those of earlier rounds.
    const std::size_t before = ChestEvents().size();
    earned.clear();
    Parked();
    // Written after Parked, which sets level 5 itself and would overwrite the case's level.
    Data().level = c.level;
    Open(*popup);
    Tap(popup->btn_Collect->gameObject());
    ASSERT_TRUE(CloseAdvert(2.2f));
    EXPECT_EQ(earned, std::vector<double>{585});
    // Fatal because the second tap below means something only while the popup is closing.
    ASSERT_TRUE(popup->IsHiding());
    EXPECT_TRUE(ParkedShown()) << "turned off once the popup has hidden";
    // Another request would move this time on, so an equal value after the second tap shows that
    // none was made.
    const float lastRequest = KitSDK::lastTimeOpenAdsReward();
    Tap(popup->btn_Collect->gameObject());  // while it closes
    Seconds(popup->CloseDuration() + 0.05f);
    EXPECT_EQ(KitSDK::lastTimeOpenAdsReward(), lastRequest) << "no second advert asked for on the way out";
    EXPECT_FALSE(Shown(*popup));
    EXPECT_TRUE(NothingShown());
    EXPECT_EQ(earned.size(), 1u);
    const std::vector<std::string> all = ChestEvents();
    // Compares only this round's slice, order included: level 11 must add its own event and then
    // the common one, level 12 the common one alone.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.events);
    Seconds(0.6f);
  }
}

}  // namespace
}  // namespace popups_e2e
