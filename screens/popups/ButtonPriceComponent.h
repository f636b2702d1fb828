#pragma once
// The price label with a coin icon on the HUD's buy buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Game::Scripts {

class ButtonPriceComponent : public engine::Component {
 public:
  engine::Ref<engine::Text> txt_price;
  engine::Ref<engine::GameObject> sp_icon;

  // The price in the coin format; the empty text when `value` is exactly 0.
  void SetPrice(double value);
  // Shows or hides the coin icon.
  void SetActiveIcon(bool value);
};

}  // namespace Game::Scripts
