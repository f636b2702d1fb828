/*
 * Writes a coin price on a label and toggles the icon beside it; a label or icon the scene leaves
 * unset is skipped.
 */
#include "screens/popups/ButtonPriceComponent.h"

#include "engine/ui/Text.h"
#include "screens/views/Extentions.h"

namespace Game::Scripts {

void ButtonPriceComponent::SetPrice(double value) {
  if (engine::Text* label = txt_price.get()) label->SetText(value == 0 ? "" : Extentions::CoinFormat(value));
}

void ButtonPriceComponent::SetActiveIcon(bool value) {
  if (engine::GameObject* icon = sp_icon.get()) icon->SetActive(value);
}

}  // namespace Game::Scripts
