// The daily reward popup on a small tree of its own: the advert rewards by
// the number claimed today, an advert claim, the free gem and its hour on
// the clock, the reset countdown and midnight, the re-check on resume, the
// day check of every Show and the claims tapped while the popup closes.
#include "screens/popups/DailyRewardPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupRun.h"
#include "game/battle/Const.h"
#include "screens/views/DailyRewardAdsItemView.h"
#include "screens/views/DailyRewardProgress.h"

namespace popups_test {
namespace {

using engine::GameObject;
using KIT::KitButton;
using Mode = KIT::KitButton::ButtonMode;

class DailyReward : public PopupRun {
 protected:
  void SetUp() override {
    PopupRun::SetUp();
    GameObject* root = PopupObject("DailyRewardPopup");
    popup = root->AddComponent<DailyRewardPopup>();
    popup->popupOutAnimationClip = CloseClip(kClose);
    popup->btn_close = MakeButton("btn_close", root);
    popup->btn_claim_free = free = MakeButton("btn_claim_free", root, Mode::Toggle);
    popup->txt_free_interval_time = freeLabel = MakeText("txt_free_interval_time", root);
    popup->txt_newday_interval_time = resetLabel = MakeText("txt_newday_interval_time", root);
    GameObject* strip = ui_test::MakeBox("progress", root, 0, 0, 800, 40);
    popup->rewardProgress = progress = strip->AddComponent<DailyRewardProgress>();
    for (int i = 0; i < 4; ++i) {
      progress->nodes.push_back(ui_test::MakeBox("node", strip, 0, 0, 10, 10));
      progress->checkes.push_back(ui_test::MakeBox("check", strip, 0, 0, 10, 10));
      GameObject* item = ui_test::MakeBox("item", root, 0, 0, 200, 300);
      auto* view = item->AddComponent<DailyRewardAdsItemView>();
      view->txt_quantity = MakeText("txt_quantity", item);
      view->claimed_obj = ui_test::MakeBox("claimed", item, 0, 0, 200, 300);
      view->btn_claim = MakeButton("btn_claim", item, Mode::Toggle);
      popup->itemViews.push_back(view);
      items.push_back(view);
    }
    popup->OnClaimGem.Add([this](int gem) { gems.push_back(gem); });
  }

  void Open() {
    popup->Show();
    engine::HeadlessBackend::Step();
  }

  // Whether each reward shows its toggle, enabled and checked, as "SEC"
  // letters ("-" for a hidden toggle), one group per reward.
  std::string Rewards() const {
    std::string out;
    for (DailyRewardAdsItemView* view : items) {
      KitButton* toggle = view->btn_claim.get();
      if (!out.empty()) out += ' ';
      if (!toggle->gameObject().activeSelf()) {
        out += '-';
        continue;
      }
      out += 'S';
      if (toggle->enabled()) out += 'E';
      if (toggle->IsChecked()) out += 'C';
    }
    return out;
  }
  std::string Strip() const {
    std::string out;
    for (int i = 0; i < 4; ++i) {
      out += progress->nodes[i]->activeSelf() ? (progress->checkes[i]->activeSelf() ? 'V' : 'o') : '.';
    }
    return out;
  }
  bool FreeClaimable() const { return free->enabled() && free->IsChecked(); }
  // A claim by a tap on the reward's enabled toggle, which unchecks it.
  void TapReward(int i) { Click(items[i]->btn_claim.get()); }
  int ClaimEvents() {
    int n = 0;
    for (const std::string& name : SentNames()) n += name == DailyRewardPopup::CLAIM_EVENT;
    return n;
  }
  // Seconds of play in quarter-second frames.
  static void Play(int seconds) { engine::HeadlessBackend::StepFrames(4 * seconds, 0.25f); }

  static constexpr float kClose = 0.5f;
  DailyRewardPopup* popup = nullptr;
  KitButton* free = nullptr;
  engine::Text* freeLabel = nullptr;
  engine::Text* resetLabel = nullptr;
  DailyRewardProgress* progress = nullptr;
  std::vector<DailyRewardAdsItemView*> items;
  std::vector<int> gems;
};

TEST_F(DailyReward, TheRewardsFollowTheNumberClaimedToday) {
  struct Case {
    int claimed;
    const char* rewards;  // per reward: S shown, E enabled, C checked; - claimed
    const char* strip;    // per node: . hidden, o reached, V reached and checked
  };
  const Case cases[] = {
      {0, "SEC S S S", "o..."},
      {2, "- - SEC S", "VVo."},
      {4, "- - - -", "VVVV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimed);
    data().dailyRewardAdsClaimedIndex = c.claimed;
    if (!popup->gameObject().activeSelf()) Open();
    popup->UpdateStatusAds();
    EXPECT_EQ(Rewards(), c.rewards);
    EXPECT_EQ(Strip(), c.strip);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(items[i]->Gem(), Game::Battle::Const::DAILY_ADS_GEM[i]);
    EXPECT_EQ(items[0]->txt_quantity->text(), "3");
    EXPECT_EQ(items[3]->txt_quantity->text(), "10");
  }
}

TEST_F(DailyReward, AnAdvertClaimOfTheThirdRewardPaysSevenGemsOnce) {
  StartAdverts();
  data().dailyRewardAdsClaimedIndex = 2;
  Open();
  TapReward(2);
  EXPECT_FALSE(items[2]->btn_claim->IsChecked()) << "the tap unchecks the toggle";
  ASSERT_TRUE(CloseAdvert(3));
  EXPECT_EQ(gems, std::vector<int>{7});
  EXPECT_EQ(data().dailyRewardAdsClaimedIndex, 3);
  EXPECT_EQ(ClaimEvents(), 1);
  EXPECT_EQ(Rewards(), "- - - SEC");
  EXPECT_EQ(Strip(), "VVVo");
}

TEST_F(DailyReward, AnAdvertThatIsNotWatchedOrAStaleRewardOnlyLaysTheRewardsOut) {
  Open();  // the adverts have not started: the facade answers no at once
  TapReward(0);
  EXPECT_TRUE(gems.empty());
  EXPECT_EQ(data().dailyRewardAdsClaimedIndex, 0);
  EXPECT_EQ(Rewards(), "SEC S S S") << "the claim stays open";

  StartAdverts();
  data().dailyRewardAdsClaimedIndex = 1;  // claimed meanwhile
  items[0]->btn_claim->gameObject().SetActive(true);
  items[0]->btn_claim->SetEnabled(true);
  TapReward(0);
  Seconds(3);
  EXPECT_EQ(AdvertCalls("ShowRewarded"), 0);
  EXPECT_EQ(Rewards(), "- SEC S S");
}

TEST_F(DailyReward, AFreeClaimAtNoonComesBackAtOneByTheClock) {
  data().lastTimeClaimedFreeDailyReward = 0;
  Open();
  ASSERT_EQ(ClockText(), "12:00:00");
  ASSERT_TRUE(FreeClaimable());
  Click(free);
  EXPECT_EQ(gems, std::vector<int>{1});
  EXPECT_EQ(data().lastTimeClaimedFreeDailyReward, KIT::KitTime::NowUnixTime());
  EXPECT_FALSE(free->enabled());
  EXPECT_EQ(freeLabel->text(), "59:59");

  // The countdown's ticks reach 00:00 a second before the hour is up...
  Play(3599);
  EXPECT_EQ(ClockText(), "12:59:59");
  EXPECT_EQ(freeLabel->text(), "00:00");
  EXPECT_FALSE(FreeClaimable());
  // ...and the clock brings the gem back on the hour.
  Play(1);
  EXPECT_EQ(ClockText(), "13:00:00");
  EXPECT_TRUE(FreeClaimable());
  Click(free);
  EXPECT_EQ(gems, (std::vector<int>{1, 1}));
}

TEST_F(DailyReward, TheResetLabelCountsDownToMidnight) {
  Open();
  SetTimeOfDay(24h - 3725s);
  popup->UpdateNewDayIntervalTime();
  EXPECT_EQ(resetLabel->text(), "Reset in 01:02:05");
  Play(1);
  EXPECT_EQ(resetLabel->text(), "Reset in 01:02:04");
}

// Midnight reached by the reset countdown resets the day and refreshes the
// views, whether the popup is open or hidden.
class DailyRewardMidnight : public DailyReward, public testing::WithParamInterface<bool> {};

TEST_P(DailyRewardMidnight, ResetsTheDay) {
  const bool open = GetParam();
  SetTimeOfDay(23h + 59min + 50s);
  data().lastPlayingUnixTime = KIT::KitTime::NowUnixTime();
  data().dailyRewardAdsClaimedIndex = 4;
  data().lastTimeClaimedFreeDailyReward = KIT::KitTime::NowUnixTime() - 10;
  Open();
  EXPECT_EQ(Rewards(), "- - - -");
  EXPECT_FALSE(FreeClaimable());
  if (!open) {
    popup->Hide(nullptr);
    Seconds(kClose + 0.1f);
    ASSERT_FALSE(popup->gameObject().activeSelf());
  }
  int newDays = 0;
  Game::Battle::Const::OnNewDay().Add([&] { ++newDays; });
  for (int s = 0; s < 20 && newDays == 0; ++s) Play(1);
  ASSERT_EQ(newDays, 1);
  EXPECT_EQ(ClockText(), "00:00:00");
  EXPECT_EQ(data().dailyRewardAdsClaimedIndex, 0);
  EXPECT_EQ(Rewards(), "SEC S S S");
  EXPECT_TRUE(FreeClaimable());
  EXPECT_EQ(resetLabel->text(), "Reset in 23:59:59") << "a fresh countdown to the next midnight";
  Play(10);
  EXPECT_EQ(newDays, 1);
}

INSTANTIATE_TEST_SUITE_P(OpenOrHidden, DailyRewardMidnight, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Open" : "Hidden"; });

TEST_F(DailyReward, AResumeAfterMidnightChecksTheDayWhileThePopupIsOpen) {
  SetTimeOfDay(23h);
  data().lastPlayingUnixTime = KIT::KitTime::NowUnixTime();
  data().dailyRewardAdsClaimedIndex = 3;
  data().lastTimeClaimedFreeDailyReward = KIT::KitTime::NowUnixTime() - 60;
  Open();
  ASSERT_EQ(freeLabel->text(), "58:59");

  engine::HeadlessBackend::Pause(true);
  AdvanceClock(2h);  // 01:00 of the next day
  engine::HeadlessBackend::Pause(false);
  engine::HeadlessBackend::Step();
  EXPECT_EQ(data().dailyRewardAdsClaimedIndex, 0);
  EXPECT_EQ(Rewards(), "SEC S S S");
  EXPECT_TRUE(FreeClaimable());
  EXPECT_EQ(resetLabel->text(), "Reset in 22:59:59") << "from the clock, one frame after the resume";

  // Hidden, the popup hears no resume: the next day passes unnoticed until
  // the countdown or a Show checks it.
  popup->Hide(nullptr);
  Seconds(kClose + 0.1f);
  data().dailyRewardAdsClaimedIndex = 2;
  engine::HeadlessBackend::Pause(true);
  AdvanceClock(24h);
  engine::HeadlessBackend::Pause(false);
  engine::HeadlessBackend::Step();
  EXPECT_EQ(data().dailyRewardAdsClaimedIndex, 2);
}

TEST_F(DailyReward, EveryShowChecksTheDayFirst) {
  // Yesterday's claims, and a popup first opened after midnight.
  data().dailyRewardAdsClaimedIndex = 4;
  data().lastTimeClaimedFreeDailyReward = KIT::KitTime::NowUnixTime();
  data().lastPlayingUnixTime = KIT::KitTime::NowUnixTime() - 86400;
  Open();
  EXPECT_EQ(data().dailyRewardAdsClaimedIndex, 0);
  EXPECT_EQ(Rewards(), "SEC S S S");
  EXPECT_TRUE(FreeClaimable());

  // Opened again on a later day, after a time in the background.
  popup->Hide(nullptr);
  Seconds(kClose + 0.1f);
  data().dailyRewardAdsClaimedIndex = 4;
  AdvanceClock(30h);
  Open();
  EXPECT_EQ(Rewards(), "SEC S S S");
}

TEST_F(DailyReward, ClaimsTappedWhileThePopupClosesAreIgnored) {
  StartAdverts();
  Open();
  popup->Hide(nullptr);
  ASSERT_TRUE(popup->IsHiding());
  Click(free);
  TapReward(0);
  Seconds(3);
  EXPECT_TRUE(gems.empty());
  EXPECT_EQ(data().lastTimeClaimedFreeDailyReward, 0);
  EXPECT_EQ(AdvertCalls("ShowRewarded"), 0);
  EXPECT_TRUE(FreeClaimable()) << "the toggles are laid out again";
  EXPECT_EQ(Rewards(), "SEC S S S");
}

}  // namespace
}  // namespace popups_test
