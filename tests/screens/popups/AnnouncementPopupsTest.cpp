// The announcements of a new fighter and of a new battle background: the
// fighter's card laid out around a medium-rectangle advert when one shows,
// the cool button, and the background popup that closes itself for an id
// the config lacks.
#include <gtest/gtest.h>

#include "PopupRun.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameSound.h"
#include "screens/popups/NewBGPopup.h"
#include "screens/popups/NewCharacterPopup.h"
#include "services/facade/KitSDK.h"

namespace popups_test {
namespace {

using KIT::Template::Scripts::GameSound;

// Builds a popup with hand-made parts in place of the shipped prefab. Each field that Init or Show
// writes to must be wired here first, and the fighter's numbers are plain values so that a test
// can compare the card's texts with them.
class NewFighter : public PopupRun {
 protected:
  void SetUp() override {
    PopupRun::SetUp();
    engine::GameObject* root = PopupObject("NewCharacterPopup");
    popup = root->AddComponent<NewCharacterPopup>();
    // The closing clip lasts 0.3 s, so a test that steps 0.4 s after a close has passed its end
    // and can expect the object to be inactive.
    popup->popupOutAnimationClip = CloseClip(0.3f);
    popup->btn_Cool = MakeButton("btn_Cool", root);
    engine::GameObject* block = ui_test::MakeBox("content", root, 0, 0, 900, 900);
    popup->content = engine::RectTransform::Of(*block);
    popup->txt_Name = MakeText("txt_Name", block);
    popup->txt_Dame = MakeText("txt_Dame", block);
    popup->txt_Heart = MakeText("txt_Heart", block);
    popup->img_Avatar = ui_test::MakeImage("img_Avatar", block, 0, 0, 300, 300);
    fighter.id = 103;
    fighter.name = "Knight";
    fighter.atk = 120;
    fighter.hp = 560;
    fighter.avatarPath = "Sprites/Avatars/big/Melee_03";
  }
  engine::Vector2 ContentAt() const { return popup->content->anchoredPosition(); }

  NewCharacterPopup* popup = nullptr;
  Game::Config::CharacterConfig::CharacterData fighter;
};

// With the medium rectangle switched on the card stands at (0, -340) below
// it; with it switched off, at (0, 0).
class NewFighterMrec : public NewFighter, public testing::WithParamInterface<bool> {};

TEST_P(NewFighterMrec, TheCardMovesOutOfTheWayOfAMediumRectangle) {
  const bool mrec = GetParam();
  // The flag becomes show_mrec_MAX in the remote values; the other advert settings stay the same,
  // so the two runs differ in the medium rectangle alone.
  StartAdverts(mrec);
  popup->Init(fighter);
  popup->Show();
  EXPECT_EQ(KIT::Template::Scripts::KitSDK::IsMRECDisplayed(), mrec);
  EXPECT_EQ(ContentAt(), mrec ? engine::Vector2(0, -340) : engine::Vector2(0, 0));
  // No time is stepped between this call and the next check: the advert has to go as soon as the
  // close begins, not when the 0.3 s clip ends.
  popup->Hide(nullptr);
  EXPECT_FALSE(KIT::Template::Scripts::KitSDK::IsMRECDisplayed());
}

INSTANTIATE_TEST_SUITE_P(MediumRectangle, NewFighterMrec, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Shown" : "Off"; });

// The adverts are never started here, so nothing pushes the card aside and it stays at (0, 0).
TEST_F(NewFighter, InitFillsTheCardAndCoolStopsTheSoundAndHides) {
  popup->Init(fighter);
  EXPECT_EQ(popup->txt_Name->text(), "Knight");
  EXPECT_EQ(popup->txt_Dame->text(), "120");
  EXPECT_EQ(popup->txt_Heart->text(), "560");
  ASSERT_TRUE(popup->img_Avatar->sprite());
  EXPECT_EQ(popup->img_Avatar->sprite()->path, fighter.avatarPath);
  EXPECT_EQ(ContentAt(), (engine::Vector2{0, 0}));

  popup->Show();
  // The field holds the handle of the playing sound: 0 or more while it plays, and -1 once the
  // button has stopped it. The click alone must reset it, before the closing clip has run.
  EXPECT_GE(GameSound::Instance().soundNewPopupCharacter, 0) << "the popup's sound plays";
  Click(popup->btn_Cool.get());
  EXPECT_EQ(GameSound::Instance().soundNewPopupCharacter, -1);
  Seconds(0.4f);
  EXPECT_FALSE(popup->gameObject().activeSelf());

  // A fighter whose avatar is missing shows no blank picture.
  fighter.avatarPath = "Sprites/Avatars/Nobody";
  // The same popup is filled a second time, so the Knight's picture from the first Init must not
  // stay visible when the new path cannot be loaded.
  popup->Init(fighter);
  EXPECT_FALSE(popup->img_Avatar->enabled());
  EXPECT_TRUE(Logged("Sprites/Avatars/Nobody"));
}

class NewBackground : public PopupRun {
 protected:
  void SetUp() override {
    PopupRun::SetUp();
    // The popup looks its background up by id, so the configs have to be loaded before Init. The
    // tests rely on id 2 being among them and id 99 not.
    LoadConfigs();
    engine::GameObject* root = PopupObject("NewBGPopup");
    popup = root->AddComponent<NewBGPopup>();
    popup->popupOutAnimationClip = CloseClip(0.3f);
    popup->btn_Claim = MakeButton("btn_Claim", root);
    popup->img_AvartarBG = ui_test::MakeImage("img_AvartarBG", root, 0, 0, 600, 600);
  }
  NewBGPopup* popup = nullptr;
};

TEST_F(NewBackground, AnIdTheConfigLacksClosesThePopupRightAfterItOpens) {
  // Init hands back the popup even for an unknown id, which keeps the chained form
  // Init(id)->Show() usable; the close starts only with Show.
  EXPECT_EQ(popup->Init(99), popup);
  popup->Show();
  // Checked without stepping a frame: Show itself has to start the close. The object then goes
  // inactive through the normal closing clip, 0.3 s later.
  EXPECT_TRUE(popup->IsHiding());
  Seconds(0.4f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(Logged("Background with ID 99 not found."));
  EXPECT_TRUE(played.empty()) << "no sound for a background that is not there";
}

TEST_F(NewBackground, AKnownIdShowsItsThumbnailWithTheSoundUntilClaimed) {
  popup->Init(2)->Show();
  EXPECT_FALSE(popup->IsHiding());
  // The whole list is compared, so a second clip, or the same one played twice, fails as well.
  EXPECT_EQ(played, std::vector<std::string>{GameSound::Instance().newEnvironmentSfx->name});
  engine::Image* image = popup->img_AvartarBG.get();
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->path, "BackgroundAvatar/newEnvironment2");
  EXPECT_TRUE(image->enabled());
  Click(popup->btn_Claim.get());
  Seconds(0.4f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
}  // namespace popups_test
