// The robot at the popups: each is answered by its own buttons, one tap per
// step, and must close within a few taps.
#include <algorithm>
#include <string>

#include "RobotPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "game/data/GameData.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/ChestPopup.h"
#include "screens/popups/DailyRewardPopup.h"
#include "screens/popups/MyCardsPopup.h"
#include "screens/popups/NewBGPopup.h"
#include "screens/popups/NewCharacterPopup.h"
#include "screens/popups/RatePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/SummonPopup.h"
#include "screens/popups/WinLosePopup.h"
#include "screens/views/DailyRewardAdsItemView.h"
#include "screens/views/MyCardsScroll.h"
#include "screens/views/SummonItemView.h"

namespace robot {
namespace {

using Game::Scripts::BasePopup;
using KIT::Template::Scripts::GameData;

// Taps after which a popup that is still up counts as one that does not close.
constexpr int kMostTaps = 8;

template <class T>
T* As(BasePopup& popup) {
  return dynamic_cast<T*>(&popup);
}

}  // namespace

// A button of a popup, as a person presses it: where something else stands
// over it (an advert's medium rectangle shown by a popup underneath), the
// popup is sent away by a tap on its mask instead, where the mask shows.
void RobotPlayer::Press(BasePopup& popup, const engine::GameObject& button) {
  if (Reaches(button)) return Tap(button);
  const engine::GameObject* over = ObjectAt(ScreenCentre(button));
  Note("the " + button.name() + " button of " + popup.gameObject().name() + " was under " +
       (over ? over->name() : std::string("nothing")) + "; the popup was closed by its mask");
  const engine::GameObject* mask = popup.mask ? &popup.mask->gameObject() : nullptr;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  for (const engine::Vector2 at : {engine::Vector2{w * 0.5f, h * 0.97f}, engine::Vector2{w * 0.05f, h * 0.5f},
                                   engine::Vector2{w * 0.95f, h * 0.5f}, engine::Vector2{w * 0.5f, h * 0.03f}}) {
    if (mask && ObjectAt(at) == mask) return finger_.Tap(at);
  }
  Tap(button);
}

void RobotPlayer::HandlePopup(BasePopup& popup) {
  Visit& visit = visits_[&popup];
  if (visit.actions >= kMostTaps) {
    Stuck("the popup " + popup.gameObject().name() + " stayed up after " + std::to_string(kMostTaps) +
          " taps on its buttons");
    return;
  }
  if (As<WinLosePopup>(popup)) return HandleResult(popup, visit);
  if (As<DailyRewardPopup>(popup)) return HandleDaily(popup, visit);
  if (As<SummonPopup>(popup)) return HandleSummon(popup, visit);
  React();
  const KIT::KitButton* button = nullptr;
  if (auto* chest = As<ChestPopup>(popup)) {
    if (visit.actions == 0) {
      ++report_.chestsOpened;
      Ask(Asked::Chest);
      button = chest->btn_Collect.get();
    } else {
      button = chest->btn_Close.get();
    }
  } else if (auto* gallery = As<MyCardsPopup>(popup)) {
    if (visit.actions == 0) {
      button = gallery->typeShow == MyCardsPopup::CharacterType::Range ? gallery->btn_Melee.get()
                                                                       : gallery->btn_Ranger.get();
    } else {
      button = gallery->btn_Close.get();
    }
  } else if (auto* settings = As<SettingPopup>(popup)) {
    // The sound switched off and on again, then away.
    if (visit.actions < 2) {
      button = Shown(&settings->btn_SoundOn->gameObject()) ? settings->btn_SoundOn.get() : settings->btn_SoundOff.get();
    } else {
      button = Chance(0.5f) ? settings->btn_Continue.get() : settings->btn_Close.get();
    }
  } else if (auto* fighter = As<NewCharacterPopup>(popup)) {
    button = fighter->btn_Cool.get();
  } else if (auto* background = As<NewBGPopup>(popup)) {
    button = background->btn_Claim.get();
  } else if (auto* rate = As<RatePopup>(popup)) {
    const KIT::KitButton* answers[] = {rate->btn_no.get(), rate->btn_close.get(), rate->btn_yes.get()};
    button = answers[std::uniform_int_distribution<int>(0, 2)(random_)];
  }
  ++visit.actions;
  if (!button) {
    Stuck("the popup " + popup.gameObject().name() + " has no button the robot knows");
    return;
  }
  Press(popup, button->gameObject());
  React();
}

// The result: the advert claim, timed on the best multiplier under the
// arrow, or the no-thanks button once it has grown in; the no-thanks button
// too when the advert paid nothing.
void RobotPlayer::HandleResult(BasePopup& popup, Visit& visit) {
  auto& result = static_cast<WinLosePopup&>(popup);
  if (visit.waitingSince < 0) {
    visit.waitingSince = Now();
    visit.choice = Chance(habits_.claimResultByAdvert);
    ++(result.isWin ? report_.wins : report_.losses);
  }
  if (visit.choice && visit.actions == 0) {
    const std::vector<float>& bar = result.lstPosition;
    const float x = result.arrow ? result.arrow->anchoredPosition().x : 0;
    const bool best = bar.size() == 6 && x >= bar[2] && x < bar[3];
    if (!best && Now() - visit.waitingSince < 1.5) {
      Frame();
      return;
    }
    ++visit.actions;
    Ask(Asked::ResultAdvert);
    Press(popup, result.btn_ClaimReward->gameObject());
    React();
    return;
  }
  if (!Pressable(result.btn_Nothanks.get())) {
    Frame();
    return;
  }
  React();
  ++visit.actions;
  Press(popup, result.btn_Nothanks->gameObject());
  React();
}

// The free gem when it can be taken, now and then the next advert reward,
// then away.
void RobotPlayer::HandleDaily(BasePopup& popup, Visit& visit) {
  auto& daily = static_cast<DailyRewardPopup&>(popup);
  React();
  auto claimable = [this](const KIT::KitButton* toggle) {
    return toggle && toggle->enabled() && toggle->IsChecked() && Shown(&toggle->gameObject());
  };
  if (claimable(daily.btn_claim_free.get())) {
    ++visit.actions;
    const int gems = GameData::Instance()->gem;
    Press(popup, daily.btn_claim_free->gameObject());
    React();
    if (GameData::Instance()->gem > gems) {
      ++report_.dailyGems;
    } else {
      Issue("a tap on the free daily gem paid nothing");
    }
    return;
  }
  if (visit.waitingSince < 0) {
    visit.waitingSince = Now();
    visit.choice = Chance(habits_.claimDailyAdvert);
  }
  if (visit.choice) {
    visit.choice = false;
    for (const auto& item : daily.itemViews) {
      if (!item || !claimable(item->btn_claim.get())) continue;
      ++visit.actions;
      Ask(Asked::DailyAdvert);
      Press(popup, item->btn_claim->gameObject());
      React();
      return;
    }
  }
  ++visit.actions;
  Press(popup, daily.btn_close->gameObject());
  React();
}

// The dearest fighter the gems pay for among the cards in view, or away.
void RobotPlayer::HandleSummon(BasePopup& popup, Visit& visit) {
  auto& summon = static_cast<SummonPopup&>(popup);
  React();
  if (visit.actions == 0) {
    ++visit.actions;
    const int gems = GameData::Instance()->gem;
    const engine::Scroller* scroller = summon.scroll ? summon.scroll->scroller.get() : nullptr;
    const ScreenRect view = scroller ? ScreenRectOf(scroller->gameObject()) : ScreenRect{};
    const KIT::KitButton* best = nullptr;
    int bestPrice = -1;
    for (SummonItemView* card : summon.gameObject().GetComponentsInChildren<SummonItemView>()) {
      const KIT::KitButton* buy = card->btn_buy.get();
      if (!buy || !Shown(&buy->gameObject()) || !card->txt_price) continue;
      if (!view.Contains(ScreenCentre(buy->gameObject()))) continue;
      const int price = std::atoi(card->txt_price->text().c_str());
      if (price <= gems && price > bestPrice) {
        best = buy;
        bestPrice = price;
      }
    }
    if (best && FreeCells() > 0) {
      Ask(Asked::Summon);
      Press(popup, best->gameObject());
      React();
      return;
    }
  }
  ++visit.actions;
  Press(popup, summon.btn_Close->gameObject());
  React();
}

}  // namespace robot
