#include "content/popups/DailyRewardPopupContent.h"

#include <string>

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "screens/views/DailyRewardAdsItemView.h"
#include "screens/views/DailyRewardProgress.h"

namespace Content {
namespace {

using namespace PopupKit;
using engine::TextAnchor;
using engine::Vector2;

// In the large frame's units, from its centre.
constexpr float kRewardX[] = {-330, -110, 110, 330};
constexpr float kNodeX[] = {-270, -90, 90, 270};
constexpr float kStripY = 90, kRewardsY = -100;

// The free gem: the card with its gift, and the claim toggle whose two looks
// carry the words in the card's middle: "Ready!" while the gem waits, the
// countdown while it does not.
void BuildFreeCard(engine::GameObject& body, DailyRewardPopup& popup) {
  engine::GameObject& card = Picture(body, "FreeCard", "Daily/free_card", {0, 300})->gameObject();
  Label(card, "Caption", "Free gem", {-25, 45}, {290, 70}, 44);
  KIT::KitButton* free = Toggle(card, "btn_claim_free", {250, -4}, {280, 120}, "Popup/button_primary_small",
                                "Popup/button_disabled");
  engine::GameObject& ready = ActiveLook(*free);
  Label(ready, "Caption", "Claim", {0, 8}, {240, 72}, 42);
  Label(ready, "Ready", "Ready!", {-275, -46}, {290, 70}, 44, kGold);
  engine::GameObject& waiting = InactiveLook(*free);
  Label(waiting, "Caption", "Claim", {0, 8}, {240, 72}, 42, {0.86f, 0.86f, 0.9f, 1});
  popup.txt_free_interval_time = Label(waiting, "txt_free_interval_time", "00:00", {-275, -46}, {290, 70}, 44);
  popup.btn_claim_free = free;
}

// The strip over the advert rewards: nodes for the rewards reached, checks
// for those claimed.
void BuildStrip(engine::GameObject& body, DailyRewardPopup& popup) {
  engine::GameObject& strip = Picture(body, "RewardProgress", "Daily/track", {0, kStripY})->gameObject();
  auto* progress = strip.AddComponent<DailyRewardProgress>();
  for (int i = 0; i < 4; ++i) {
    progress->nodes.push_back(&Picture(strip, "Node" + std::to_string(i), "Daily/node", {kNodeX[i], 0})->gameObject());
  }
  for (int i = 0; i < 4; ++i) {
    progress->checkes.push_back(
        &Picture(strip, "Check" + std::to_string(i), "Daily/check", {kNodeX[i], 0})->gameObject());
  }
  popup.rewardProgress = progress;
}

// The gem and "x" its amount on a reward card.
engine::Text* Amount(engine::GameObject& card, int gem) {
  Picture(card, "Gem", "Currency/gem", {0, 30});
  Label(card, "Times", "x", {-32, -58}, {60, 44}, 36, kWhite, true, TextAnchor::MiddleRight);
  return Label(card, "Amount", std::to_string(gem), {48, -58}, {96, 44}, 36, kWhite, true, TextAnchor::MiddleLeft);
}

// One advert reward. The card shows its gem and amount under the claimed
// look (the kit's veil with its check); the claim toggle covers both with a
// face of its own (the same card) and carries the claim button at the
// bottom edge, so the claimed look shows exactly when the toggle is hidden.
DailyRewardAdsItemView* BuildReward(engine::GameObject& body, int i) {
  const int gem = Game::Battle::Const::DAILY_ADS_GEM[i];
  engine::GameObject& card =
      Picture(body, "Reward" + std::to_string(i), "Daily/reward_card", {kRewardX[i], kRewardsY})->gameObject();
  auto* view = card.AddComponent<DailyRewardAdsItemView>();
  view->txt_quantity = Amount(card, gem);
  view->txt_quantity->gameObject().SetName("txt_quantity");
  view->claimed_obj = &Picture(card, "claimed_obj", "Daily/reward_claimed", {0, 0})->gameObject();
  // The toggle spans the card and the button under it: a tap on either claims.
  KIT::KitButton* toggle = Toggle(card, "btn_claim", {0, -30}, {200, 320}, "", "");
  engine::GameObject& face = Picture(toggle->gameObject(), "Face", "Daily/reward_card", {0, 30})->gameObject();
  Amount(face, gem);
  face.transform().SetSiblingIndex(0);
  engine::GameObject& ready = ActiveLook(*toggle);
  Picture(ready, "Button", "Daily/button_claim", {0, -115});
  Label(ready, "Caption", "Claim", {27, -111}, {115, 60}, 30);
  engine::GameObject& waiting = InactiveLook(*toggle);
  Picture(waiting, "Button", "Daily/button_claim_disabled", {0, -115});
  Label(waiting, "Caption", "Claim", {27, -111}, {115, 60}, 30, {0.86f, 0.86f, 0.9f, 1});
  view->btn_claim = toggle;
  return view;
}

}  // namespace

DailyRewardPopup* BuildDailyRewardPopup(engine::GameObject& parent) {
  Frame frame = MakeFrame(parent, "DailyRewardPopup", "Popup/frame_large", {0, 80});
  auto* popup = frame.root->AddComponent<DailyRewardPopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;
  Title(body, {0, 530}, "Daily Reward");
  popup->btn_close = Button(body, "btn_close", "Popup/button_close", {445, 505});
  BuildFreeCard(body, *popup);
  BuildStrip(body, *popup);
  for (int i = 0; i < 4; ++i) popup->itemViews.push_back(BuildReward(body, i));
  Label(body, "AdsCaption", "Watch an ad for each reward", {0, -335}, {800, 56}, 34, kInk, false);
  popup->txt_newday_interval_time =
      Label(body, "txt_newday_interval_time", "Reset in 00:00:00", {0, -415}, {800, 70}, 42, kInk, false);
  return popup;
}

}  // namespace Content
