// The settings popup: the sound switch stored the moment it is tapped and
// shown from the store at every opening; continue and close both hide it,
// and its close asks for one interstitial.
#include "screens/popups/SettingPopup.h"

#include <gtest/gtest.h>

#include "PopupRun.h"

namespace popups_test {
namespace {

class Settings : public PopupRun {
 protected:
  void SetUp() override {
    PopupRun::SetUp();
    engine::GameObject* root = PopupObject("SettingPopup");
    popup = root->AddComponent<SettingPopup>();
    popup->popupOutAnimationClip = CloseClip(0.3f);
    popup->btn_SoundOn = on = MakeButton("btn_SoundOn", root);
    popup->btn_SoundOff = off = MakeButton("btn_SoundOff", root);
    popup->btn_Continue = MakeButton("btn_Continue", root);
    popup->btn_Close = MakeButton("btn_Close", root);
  }
  bool Shown() const { return popup->gameObject().activeSelf(); }
  int FlushedSound() const { return Flushed()->GetInt("play_sound", -1); }

  SettingPopup* popup = nullptr;
  KIT::KitButton* on = nullptr;
  KIT::KitButton* off = nullptr;
};

TEST_F(Settings, TheSoundSwitchIsStoredAtOnceAndShownAtTheNextOpening) {
  popup->Show();
  ASSERT_TRUE(on->gameObject().activeSelf());
  ASSERT_FALSE(off->gameObject().activeSelf());

  Click(on);
  EXPECT_EQ(FlushedSound(), 0);
  EXPECT_FALSE(KIT::KitSetting::CanPlaySound());
  EXPECT_FALSE(on->gameObject().activeSelf());
  EXPECT_TRUE(off->gameObject().activeSelf());

  popup->Hide(nullptr);
  Seconds(0.5f);
  // Switched back on elsewhere, off again in the store: the popup shows the store.
  KIT::KitSetting::SetPlaySound(true);
  KIT::KitSetting::SetPlaySound(false);
  popup->Show();
  EXPECT_TRUE(off->gameObject().activeSelf());
  Click(off);
  EXPECT_EQ(FlushedSound(), 1);
  EXPECT_TRUE(on->gameObject().activeSelf());
  EXPECT_FALSE(off->gameObject().activeSelf());
}

TEST_F(Settings, ContinueAndCloseHideThePopupAndACloseAsksForOneInterstitial) {
  StartAdverts();
  for (const char* name : {"btn_Continue", "btn_Close"}) {
    SCOPED_TRACE(name);
    const int before = AdvertCalls("ShowInterstitial");
    popup->Show();
    KIT::KitButton* button = name == std::string("btn_Continue") ? popup->btn_Continue.get() : popup->btn_Close.get();
    Click(button);
    Click(button);  // a second tap while it closes
    ASSERT_TRUE(CloseAdvert(1.5f));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(AdvertCalls("ShowInterstitial"), before + 1);
    Seconds(1);  // the next interstitial loads
  }
}

}  // namespace
}  // namespace popups_test
