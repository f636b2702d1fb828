/*
 * Writes coin text to a label, either at rest with the saved balance or pulsing with a value from
 * the caller. Listening lasts from OnEnable to OnDisable, and both ways of writing kill the old
 * pulse first.
 */
#include "screens/views/CoinInfoView.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"
#include "game/battle/Const.h"
#include "game/data/GameData.h"
#include "screens/views/CounterPulse.h"
#include "screens/views/Extentions.h"

using Game::Battle::Const;
using KIT::Template::Scripts::GameData;

void CoinInfoView::Start() { RefreshCoin(); }

void CoinInfoView::OnEnable() { Const::CoinChangeAddListener(this, &CoinInfoView::OnCoinChange); }

void CoinInfoView::OnDisable() { Const::CoinChangeRemoveListener(this, &CoinInfoView::OnCoinChange); }

void CoinInfoView::OnCoinChange(double) { RefreshCoin(); }

void CoinInfoView::RefreshCoin() {
  if (const GameData* data = GameData::Instance()) {
    if (engine::Text* label = txt_coin.get()) label->SetText(Extentions::CoinFormat(data->coin));
  } else {
    engine::Log::Warning("CoinInfoView: no save record loaded yet; the coin counter keeps its text");
  }
  // Killed before Rest, or the next step of a running pulse would overwrite the scale of 1.
  KIT::Tween::Kill(tweenCore);
  CounterPulse::Rest(txt_coin);
}

void CoinInfoView::SetCoinTarget(double value) {
  // The value is not stored, so a later RefreshCoin puts the balance back.
  if (engine::Text* label = txt_coin.get()) label->SetText(Extentions::CoinFormat(value));
  KIT::Tween::Kill(tweenCore);
  tweenCore = CounterPulse::Start(txt_coin);
}
