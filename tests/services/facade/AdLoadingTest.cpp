// The advert cover over our mediation stand-in: which container it shows,
// what it does with the banner and the medium rectangle, and what takes it
// down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../sdk/MediationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/GameData.h"
#include "services/facade/AdLoading.h"
#include "services/facade/KitSDK.h"

namespace {

using KIT::Template::Scripts::AdLoading;
using KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::KitSDK;

// Serves both as the key the template is registered under and as the skeleton data path set on its
// component.
constexpr const char* kRunner = "Skeletons/Loading/Runner";

// Gives each test a cover assembled by hand, in place of one from a scene. SetUp does not start
// the adverts, so tests that need a banner or an interstitial call StartAdverts first.
class AdvertCover : public services_test::MediationRun {
 protected:
  void SetUp() override {
    MediationRun::SetUp();
    GameData::Load();
    // Registered before a cover is built, because the cover's list of random skeletons refers to
    // this template by its key.
    engine::Templates::Register(kRunner, engine::Template{"Runner", true, [](engine::GameObject& root) {
                                  root.AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataPath(kRunner);
                                }});
  }

  // Assembles the cover on a detached object and attaches it last, so it enters the scene with its
  // containers, graphic and skeleton list already filled in. The containers start inactive, so one
  // that is active later was switched on by the cover. The returned pointer does not own the
  // cover.
  AdLoading* BuildCover(int containerCount) {
    auto object = engine::GameObject::CreateDetached("AdLoading");
    auto* cover = object->AddComponent<AdLoading>();
    for (int i = 0; i < containerCount; ++i) {
      engine::GameObject* container = engine::GameObject::Create("Container" + std::to_string(i), object.get());
      container->SetActive(false);
      cover->containers.push_back(container);
    }
    cover->skeletonGraphic =
        engine::GameObject::Create("Runner", object.get())->AddComponent<engine::SkeletonGraphic>();
    cover->randomSkeletonAssets = {{kRunner}};
    engine::GameObject::Attach(std::move(object));
    return cover;
  }

  // The mediation layer started with the banner and the medium rectangle
  // loaded, the player in the game.
  void StartAdverts() {
    // Written before the cycle runs, so the switches are in place when the mediation layer reads
    // them. Both level gates are 1 and the interval is 0, which keeps them from holding an advert
    // back.
    RemoteValues(R"({"mediation_enable_ad": true, "ads_interval": 0, "level_show_banner": 1,)"
                 R"( "show_banner_max": true, "show_mrec_MAX": true, "level_show_inter": 1})");
    Build();
    RunCycle();
    StartAds();
    Seconds(0.5f);
    KitSDK::SetIsEnterGameUseForAdsResume(true);
  }

  // Reads each container's own flag, in list order, whatever the state of its parents.
  static std::vector<bool> Active(const AdLoading& cover) {
    std::vector<bool> active;
    for (const auto& c : cover.containers) active.push_back(c->activeSelf());
    return active;
  }
};

// With two containers the second must stay hidden, while a single one is shown although it is also
// the last.
TEST_F(AdvertCover, ItShowsOneContainerButNeverTheLastOfSeveral) {
  struct Case {
    int containers;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{1, {true}}, Case{2, {true, false}}}) {
    SCOPED_TRACE(std::to_string(c.containers) + " containers");
    Restart();
    SetUp();
    AdLoading* cover = BuildCover(c.containers);
    // The choice is random, so one seed could pass by luck; eight seeds make a stray pick of the
    // last container likely to show.
    for (int seed = 1; seed <= 8; ++seed) {
      engine::Random::InitState(static_cast<std::uint64_t>(seed));
      AdLoading::Open();
      EXPECT_TRUE(cover->isShowingAdLoading);
      EXPECT_EQ(Active(*cover), c.shown);
      AdLoading::Close();
      EXPECT_FALSE(cover->isShowingAdLoading);
      EXPECT_EQ(Active(*cover), std::vector<bool>(c.shown.size(), false));
    }
    // Read after the final Close, so the run animation is expected to remain on track 1 when the
    // cover is down.
    auto run = cover->skeletonGraphic->AnimationState().GetCurrent(1);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->GetAnimation().name, "Run");
  }
}

// Opening hides both adverts, but closing restores only the banner, and only if that opening found
// it displayed.
TEST_F(AdvertCover, ItBringsBackOnlyABannerThatWasUp) {
  StartAdverts();
  AdLoading* cover = BuildCover(1);
  KitSDK::ShowBanner();
  KitSDK::ShowMREC();
  Seconds(0.1f);
  ASSERT_TRUE(KitSDK::IsBannerDisplayed());
  ASSERT_TRUE(KitSDK::IsMRECDisplayed());

  AdLoading::Open();
  EXPECT_FALSE(KitSDK::IsBannerDisplayed());
  EXPECT_FALSE(KitSDK::IsMRECDisplayed());
  AdLoading::Close();
  EXPECT_TRUE(KitSDK::IsBannerDisplayed());
  EXPECT_FALSE(KitSDK::IsMRECDisplayed()) << "the medium rectangle is not brought back";

  // The second round would fail if the cover still remembered the banner from the first.
  KitSDK::HideBanner();
  AdLoading::Open();
  AdLoading::Close();
  EXPECT_FALSE(KitSDK::IsBannerDisplayed()) << "a hidden banner stays hidden";
  EXPECT_FALSE(cover->isShowingAdLoading);
}

// The cover must give up before it hides anything; otherwise the banner would be gone with no
// cover to bring it back.
TEST_F(AdvertCover, ACoverWithoutContainersLogsAndDoesNothing) {
  StartAdverts();
  BuildCover(0);
  KitSDK::ShowBanner();
  Seconds(0.1f);
  AdLoading::Open();
  EXPECT_FALSE(AdLoading::Instance()->isShowingAdLoading);
  EXPECT_TRUE(KitSDK::IsBannerDisplayed()) << "nothing was hidden";
  EXPECT_FALSE(LogsWith("no container").empty());
}

TEST_F(AdvertCover, ItComesDownWhenItsInterstitialEndsOrTheAppRegainsFocus) {
  StartAdverts();
  AdLoading* cover = BuildCover(1);
  ASSERT_TRUE(inter().IsInterstitialReady());
  AdLoading::Open();
  inter().ShowInterstitial(true, {});
  // Nothing calls Close here, so the end of the interstitial alone must take the cover down.
  ASSERT_TRUE(CloseAdvert(1.1f));
  EXPECT_FALSE(cover->isShowingAdLoading);

  AdLoading::Open();
  engine::HeadlessBackend::Focus(false);
  engine::HeadlessBackend::Focus(true);
  // After focus returns the cover waits: it is still up at 0.1 seconds and down by 0.2.
  Seconds(0.1f);
  EXPECT_TRUE(cover->isShowingAdLoading);
  Seconds(0.1f);
  EXPECT_FALSE(cover->isShowingAdLoading);
}

}  // namespace
