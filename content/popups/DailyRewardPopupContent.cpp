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
using engine::Vector2;

constexpr Vector2 kBody{960, 1080};
constexpr float kItemX[] = {-315, -105, 105, 315};
constexpr float kStripY = 70, kItemsY = -165;

// The free gem: a card with the gem, its words and the claim toggle, whose
// unchecked look carries the countdown.
void BuildFreeCard(engine::GameObject& body, DailyRewardPopup& popup) {
  engine::GameObject& card = Picture(body, "FreeCard", "card_free", {0, 325}, {820, 250})->gameObject();
  Picture(card, "Gem", "gem", {-318, 8}, {130, 130});
  Label(card, "Amount", "x1", {-250, -48}, {120, 60}, 44);
  Label(card, "Caption", "FREE GEM", {-80, 38}, {300, 70}, 46);
  Label(card, "Every", "every hour", {-80, -28}, {300, 50}, 34, kSoft, 4);
  KIT::KitButton* free = Toggle(card, "btn_claim_free", {232, 2}, {300, 120}, "button_green", "button_grey");
  Label(free->gameObject().transform().Find("active")->gameObject(), "Caption", "CLAIM", {0, 6}, {280, 100}, 50);
  engine::GameObject& waiting = free->gameObject().transform().Find("inactive")->gameObject();
  Label(waiting, "Next", "NEXT IN", {0, 30}, {280, 40}, 26, kSoft, 3);
  popup.txt_free_interval_time = Label(waiting, "txt_free_interval_time", "00:00", {0, -10}, {280, 60}, 46);
  popup.btn_claim_free = free;
}

// The strip over the advert rewards: a rail with a slot per reward; the
// nodes light up as rewards are reached and the checks mark the claimed.
void BuildStrip(engine::GameObject& body, DailyRewardPopup& popup) {
  engine::GameObject& strip = Box(body, "RewardProgress", {0, kStripY}, {760, 90})->gameObject();
  auto* progress = strip.AddComponent<DailyRewardProgress>();
  Picture(strip, "Track", "track", {0, 0}, {640, 24});
  for (int i = 0; i < 4; ++i) Picture(strip, "Slot", "slot", {kItemX[i], 0}, {64, 64});
  for (int i = 0; i < 4; ++i) {
    progress->nodes.push_back(&Picture(strip, "Node" + std::to_string(i), "node", {kItemX[i], 0}, {64, 64})->gameObject());
  }
  for (int i = 0; i < 4; ++i) {
    progress->checkes.push_back(&Picture(strip, "Check" + std::to_string(i), "check", {kItemX[i], 0}, {72, 72})->gameObject());
  }
  popup.rewardProgress = progress;
}

// One advert reward: the card, the gem and its amount, the claimed stamp
// and over it the claim toggle.
DailyRewardAdsItemView* BuildItem(engine::GameObject& body, int i) {
  engine::GameObject& card = Picture(body, "Reward" + std::to_string(i), "card", {kItemX[i], kItemsY}, {200, 330})->gameObject();
  auto* view = card.AddComponent<DailyRewardAdsItemView>();
  Picture(card, "Gem", "gem", {0, 80}, {110, 110});
  view->txt_quantity = Label(card, "txt_quantity", std::to_string(Game::Battle::Const::DAILY_ADS_GEM[i]), {0, -6},
                             {180, 70}, 60, kGold);
  engine::GameObject& claimed = Picture(card, "claimed_obj", "claimed", {0, -106}, {168, 80})->gameObject();
  Picture(claimed, "Check", "check", {-52, 0}, {56, 56});
  Label(claimed, "Caption", "DONE", {22, 0}, {104, 60}, 32);
  view->claimed_obj = &claimed;
  KIT::KitButton* toggle = Toggle(card, "btn_claim", {0, -108}, {180, 90}, "button_small_orange", "button_small_grey");
  engine::GameObject& ready = toggle->gameObject().transform().Find("active")->gameObject();
  Picture(ready, "Play", "play", {-42, 4}, {52, 52});
  Label(ready, "Caption", "AD", {26, 4}, {90, 60}, 40);
  engine::GameObject& locked = toggle->gameObject().transform().Find("inactive")->gameObject();
  Label(locked, "Caption", "AD", {0, 4}, {120, 60}, 40, kSoft, 4);
  view->btn_claim = toggle;
  return view;
}

}  // namespace

DailyRewardPopup* BuildDailyRewardPopup(engine::GameObject& parent) {
  Frame frame = MakeFrame(parent, "DailyRewardPopup", {0, 0}, kBody, "panel_daily");
  auto* popup = frame.root->AddComponent<DailyRewardPopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;
  Title(body, kBody, "DAILY REWARDS");
  popup->btn_close = CloseButton(body, kBody);
  BuildFreeCard(body, *popup);
  Label(body, "AdsCaption", "WATCH ADS FOR MORE GEMS", {0, 150}, {840, 60}, 40, kGold);
  BuildStrip(body, *popup);
  for (int i = 0; i < 4; ++i) popup->itemViews.push_back(BuildItem(body, i));
  popup->txt_newday_interval_time = Label(body, "txt_newday_interval_time", "Reset in 00:00:00", {0, -415},
                                          {840, 70}, 44, kSoft);
  return popup;
}

}  // namespace Content
