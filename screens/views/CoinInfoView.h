#pragma once
// The HUD's coin counter. It shows the save record's balance before its
// first frame and again whenever coins are spent (Const::OnCoinChanged,
// followed while enabled); earning coins raises nothing, so whoever pays
// coins out refreshes it (RefreshCoin) or counts it up (SetCoinTarget).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenCore.h"

namespace engine {
class Text;
}

class CoinInfoView : public engine::Component {
 public:
  engine::Ref<engine::Text> txt_coin;
  KIT::TweenCore tweenCore;  // the running pulse

  // The amount spent is ignored: the label shows the balance.
  void OnCoinChange(double amount);
  // Label = the balance (coin format); the pulse stops and the label rests
  // at scale 1. Before the save record is loaded it logs and leaves the text.
  void RefreshCoin();
  // Label = `value` (coin format), and a new pulse replaces the running one.
  void SetCoinTarget(double value);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
