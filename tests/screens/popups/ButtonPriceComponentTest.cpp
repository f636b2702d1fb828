/*
 * Checks that a price is written to its label in the short coin format, with an empty label for a
 * price of exactly 0, and that the icon is switched separately from the text.
 */
#include "screens/popups/ButtonPriceComponent.h"

#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

using Game::Scripts::ButtonPriceComponent;

// The label and the icon are wired by hand, as both setters write straight to these fields.
class PriceLabel : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::GameObject* g = engine::GameObject::Create("price");
    price = g->AddComponent<ButtonPriceComponent>();
    label = engine::GameObject::Create("txt_price", g)->AddComponent<engine::Text>();
    icon = engine::GameObject::Create("sp_icon", g);
    price->txt_price = label;
    price->sp_icon = icon;
  }
  ButtonPriceComponent* price = nullptr;
  engine::Text* label = nullptr;
  engine::GameObject* icon = nullptr;
};

TEST_F(PriceLabel, PriceShowsInTheCoinFormatAndZeroShowsNothing) {
  price->SetPrice(1500);
  // The format rounds to whole thousands: 1500 / 1000 = 1.5 becomes 2K.
  EXPECT_EQ(label->text(), "2K");
  price->SetPrice(0);
  EXPECT_EQ(label->text(), "");
  price->SetPrice(0.4);  // not exactly 0: the format rounds it
  EXPECT_EQ(label->text(), "0");
}

TEST_F(PriceLabel, IconShowsAndHides) {
  price->SetActiveIcon(false);
  EXPECT_FALSE(icon->activeSelf());
  price->SetActiveIcon(true);
  EXPECT_TRUE(icon->activeSelf());
}

}  // namespace
