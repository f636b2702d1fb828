// The gallery and the summon popups as the scene builds them: the rows of
// each list, the order and content of each tab, the tabs themselves, a
// summon that arrives while the popup is closing, and the full-screen
// advert asked for when the gallery closes.
#include <gtest/gtest.h>

#include <vector>

#include "PopupsFixture.h"
#include "content/popups/MyCardsPopupContent.h"
#include "content/popups/SummonPopupContent.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/MyCardsPopup.h"
#include "screens/popups/SummonPopup.h"
#include "screens/views/CardCellView.h"
#include "screens/views/MyCardsScroll.h"
#include "screens/views/SummonItemView.h"
#include "tests/services/sdk/MediationFixture.h"

namespace popups_e2e {
namespace {

using Game::Config::CharacterType;
using CharacterData = CardItemView::CharacterData;

class CardPopups : public PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    gallery = Content::BuildMyCardsPopup(*canvas);
    summon = Content::BuildSummonPopup(*canvas);
  }

  static std::vector<int> Listed(const CardListPopup& popup) {
    std::vector<int> ids;
    for (const CharacterData& c : popup.scroll->allCharacter) ids.push_back(c.id);
    return ids;
  }
  static engine::Scroller& List(const CardListPopup& popup) { return *popup.scroll->scroller.get(); }
  static CardCellView* Row(const CardListPopup& popup, int index) {
    return dynamic_cast<CardCellView*>(List(popup).GetCellViewAtDataIndex(index));
  }
  static void ScrollToEnd(const CardListPopup& popup) {
    List(popup).SetScrollPosition(List(popup).ScrollSize());
    Step();
  }

  MyCardsPopup* gallery = nullptr;
  SummonPopup* summon = nullptr;
};

TEST_F(CardPopups, TheGalleryListsEveryFighterOfTheTabFromTheWeakest) {
  Data().galleryCharacter = {0, 1, 2, 100};
  Open(*gallery);
  EXPECT_EQ(Listed(*gallery), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(List(*gallery).NumberOfCells(), 6) << "11 fighters, two a row";
  CardCellView* first = Row(*gallery, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->view1->txt_Name->text(), "Scout");
  ScrollToEnd(*gallery);
  CardCellView* last = Row(*gallery, 5);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->view1->Data.id, 10);
  EXPECT_EQ(last->view1->txt_Name->text(), "Locked");
  EXPECT_FALSE(last->view2->gameObject().activeSelf()) << "the last row shows one card";
  CardCellView* before = Row(*gallery, 4);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->view1->txt_Name->text(), "Locked");
  EXPECT_FALSE(before->view1->obj_AreaDameHeartInfo->activeSelf());
}

TEST_F(CardPopups, TheSummonListsTheUnlockedFightersOfTheTabFromTheStrongest) {
  Data().galleryCharacter = {1, 100, 0, 2};
  Open(*summon);
  EXPECT_EQ(Listed(*summon), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(List(*summon).NumberOfCells(), 2);
  CardCellView* first = Row(*summon, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->view1->txt_Name->text(), "Archer");
  EXPECT_EQ(dynamic_cast<SummonItemView*>(first->view1.get())->txt_price->text(), "8");
}

TEST_F(CardPopups, ASummonTabWithNoUnlockedFighterIsEmpty) {
  Data().galleryCharacter = {0, 1};
  summon->typeShow = CharacterType::Melee;
  Open(*summon);
  EXPECT_TRUE(Listed(*summon).empty());
  EXPECT_EQ(List(*summon).NumberOfCells(), 0);
  EXPECT_EQ(List(*summon).cellViewCount(), 0) << "no row made";
}

TEST_F(CardPopups, TheTabsChooseTheTypeAndTheChosenTabDoesNothing) {
  Data().galleryCharacter = {0, 100};
  Open(*gallery);
  EXPECT_TRUE(gallery->obj_RangerActive->activeSelf());
  EXPECT_FALSE(gallery->obj_MeleeActive->activeSelf());

  Tap(gallery->btn_Melee->gameObject());
  EXPECT_EQ(gallery->typeShow, CharacterType::Melee);
  EXPECT_EQ(Listed(*gallery).front(), 100);
  EXPECT_FALSE(gallery->obj_RangerActive->activeSelf());
  EXPECT_TRUE(gallery->obj_MeleeActive->activeSelf());

  // The list rebuilt goes back to its start; a tap on the chosen tab leaves
  // it where the player scrolled it.
  List(*gallery).SetScrollPosition(300);
  Tap(gallery->btn_Melee->gameObject());
  EXPECT_FLOAT_EQ(List(*gallery).ScrollPosition(), 300);
  Tap(gallery->btn_Ranger->gameObject());
  EXPECT_EQ(List(*gallery).ScrollPosition(), 0);
  EXPECT_EQ(Listed(*gallery).front(), 0);
}

TEST_F(CardPopups, TheChosenTabAndTheSaveRecordHoldAtTheNextOpening) {
  Data().galleryCharacter = {0, 100};
  Open(*summon);
  Tap(summon->btn_Melee->gameObject());
  Tap(summon->btn_Close->gameObject());
  Seconds(summon->CloseDuration() + 0.05f);
  ASSERT_FALSE(Shown(*summon));
  Data().galleryCharacter.push_back(101);  // unlocked by a merge meanwhile
  Open(*summon);
  EXPECT_EQ(summon->typeShow, CharacterType::Melee);
  EXPECT_EQ(Listed(*summon), (std::vector<int>{101, 100}));
}

// The HUD's summon, as it pays: it checks the gems, starts the popup's close
// and takes the gems once the popup has hidden. A second card's buy tapped
// while the popup closes must not be paid for as well.
TEST_F(CardPopups, ABuyWhileThePopupClosesIsIgnored) {
  Data().galleryCharacter = {0, 1, 2};
  Data().gem = 8;
  std::vector<int> summoned;
  summon->OnSummonCharacter.Add([this, &summoned](CharacterData data) {
    if (Data().gem < data.gem) return;
    summoned.push_back(data.id);
    summon->Hide([data] { GameData::Instance()->ConsumeGem(data.gem); });
  });
  Open(*summon);
  CardCellView* row = Row(*summon, 0);
  ASSERT_NE(row, nullptr);
  auto* archer = dynamic_cast<SummonItemView*>(row->view1.get());
  auto* hunter = dynamic_cast<SummonItemView*>(row->view2.get());
  ASSERT_EQ(archer->Data.gem, 8);
  ASSERT_EQ(hunter->Data.gem, 5);

  Tap(archer->btn_buy->gameObject());
  ASSERT_TRUE(summon->IsHiding());
  Tap(hunter->btn_buy->gameObject());
  Seconds(summon->CloseDuration() + 0.05f);
  EXPECT_FALSE(Shown(*summon));
  EXPECT_EQ(summoned, (std::vector<int>{2}));
  EXPECT_EQ(Data().gem, 0) << "paid once, never below zero";
}

// Closing the gallery asks the advert facade for a full-screen advert.
class GalleryClose : public PopupsRun<services_test::MediationRun> {};

TEST_F(GalleryClose, AClosingGalleryAsksForOneFullScreenAdvert) {
  RemoteValues(R"({"mediation_enable_ad": true, "ads_interval": 0, "level_show_inter": 1})");
  Build();
  RunCycle();
  StartAds();
  const auto interstitialRequests = [] {
    int n = 0;
    for (const std::string& call : ads().CallNames()) n += call.find("ShowInterstitial") != std::string::npos;
    return n;
  };
  MyCardsPopup* gallery = Content::BuildMyCardsPopup(*canvas);
  Open(*gallery);
  EXPECT_EQ(interstitialRequests(), 0);
  Tap(gallery->btn_Close->gameObject());
  Seconds(gallery->CloseDuration() + 0.05f);
  EXPECT_FALSE(Shown(*gallery));
  EXPECT_EQ(interstitialRequests(), 1);
}

}  // namespace
}  // namespace popups_e2e
