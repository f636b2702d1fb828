/*
 * Shows the saved gem count at rest, or a given value with a pulse. It subscribes to no change
 * event, so callers must run RefreshGem when the count changes.
 */
#include "screens/views/GemInfoView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"
#include "game/data/GameData.h"
#include "screens/views/CounterPulse.h"

using KIT::Template::Scripts::GameData;

void GemInfoView::Show() { gameObject().SetActive(true); }

void GemInfoView::Hide() { gameObject().SetActive(false); }

void GemInfoView::RefreshGem() {
  if (const GameData* data = GameData::Instance()) {
    if (engine::Text* label = txt_gem.get()) label->SetText(std::to_string(data->gem));
  } else {
    engine::Log::Warning("GemInfoView: no save record loaded yet; the gem counter keeps its text");
  }
  // Runs even without a save record, and before Rest, so no pulse step can undo the scale of 1.
  KIT::Tween::Kill(tweenCore);
  CounterPulse::Rest(txt_gem);
}

void GemInfoView::SetGemTarget(int32_t value) {
  // After Hide, the new value is dropped, and Show does not write the text again.
  if (!gameObject().activeSelf()) return;
  if (engine::Text* label = txt_gem.get()) label->SetText(std::to_string(value));
  KIT::Tween::Kill(tweenCore);
  tweenCore = CounterPulse::Start(txt_gem);
}
