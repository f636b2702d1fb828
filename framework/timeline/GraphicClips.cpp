/*
 * OnStart prepares the data for the play's direction, and OnProgress writes the processed value to
 * the target while it lives.
 */
#include "framework/timeline/GraphicClips.h"

namespace KIT::Timeline {

void Color::OnStart(bool reverse) { color.UpdateFunc(reverse); }

void Color::OnProgress(float progress) {
  if (engine::Graphic* graphic = Component()) graphic->SetColor(color.Process(progress));
}

void Amount::OnStart(bool reverse) {
  engine::Image* image = Component();
  // An amount found earlier is kept, so a replay does not start from where the last one ended.
  if (fillAmount.useCurrent && !fillAmount.HasOverrideStart && image) {
    fillAmount.OverrideStartPosition(image->fillAmount());
  }
  fillAmount.UpdateFunc(reverse);
}

void Amount::OnProgress(float progress) {
  if (engine::Image* image = Component()) image->SetFillAmount(fillAmount.Process(progress));
}

}  // namespace KIT::Timeline
