#pragma once
// The HUD's gem counter: shown or hidden by the HUD, refreshed from the save
// record, counted up while gems fly in.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenCore.h"

namespace engine {
class Text;
}

class GemInfoView : public engine::Component {
 public:
  engine::Ref<engine::Text> txt_gem;
  KIT::TweenCore tweenCore;  // the running pulse

  void Show();
  void Hide();
  // Label = the save record's gems; the pulse stops and the label rests at
  // scale 1. Before the save record is loaded it logs and leaves the text.
  void RefreshGem();
  // Only while the counter is shown (its object active): label = `value`,
  // and a new pulse replaces the running one. Hidden, nothing changes.
  void SetGemTarget(int32_t value);
};
