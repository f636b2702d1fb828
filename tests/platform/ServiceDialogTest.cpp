// The dialogs of the outside services (the consent form here, with its real
// texts) on screens of every size and density: the card, its title, text
// and buttons lie inside the safe area, and every line fits its label.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "MediationRun.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "platform/ConsentService.h"
#include "platform/ServiceDialog.h"

namespace platform_test {
namespace {

using platform::ConsentService;
using platform::ServiceDialog;

struct DialogScreen {
  const char* name;
  int width, height;
  float dpi;
  engine::Rect safe;  // none: the whole screen
};
void PrintTo(const DialogScreen& s, std::ostream* out) { *out << s.width << "x" << s.height << " at " << s.dpi << " dpi"; }

class ServiceDialogScreens : public MediationRun, public testing::WithParamInterface<DialogScreen> {};

// Whether `inner` lies inside `outer`, to a tenth of a pixel.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float e = 0.1f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
         inner.y + inner.height <= outer.y + outer.height + e;
}

std::string Describe(const engine::Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

TEST_P(ServiceDialogScreens, TheConsentFormFitsTheSafeArea) {
  const DialogScreen& screen = GetParam();
  engine::Screen::SetResolution(screen.width, screen.height);
  engine::Screen::SetDpi(screen.dpi);
  if (screen.safe.width > 0) engine::Screen::SetSafeArea(screen.safe);
  const engine::Rect safe = engine::Screen::safeArea();

  ConsentService& consent = ConsentService::Instance();
  consent.Update({}, [](std::optional<platform::FormError>) {});
  Seconds(0.2f);
  consent.LoadAndShowConsentFormIfRequired([](std::optional<platform::FormError>) {});
  Seconds(1);
  ServiceDialog* form = consent.Form();
  ASSERT_TRUE(form);

  int labels = 0;
  for (engine::Text* text : form->gameObject().GetComponentsInChildren<engine::Text>()) {
    ++labels;
    const engine::Rect rect = ScreenRect(text->gameObject());
    EXPECT_TRUE(Inside(rect, safe)) << "'" << text->text() << "' at " << Describe(rect);
    EXPECT_LE(text->preferredWidth(), text->rectTransform().rect().width) << "'" << text->text() << "' is cut off";
  }
  EXPECT_EQ(labels, 2 + form->ButtonCount());
  for (int i = 0; i < form->ButtonCount(); ++i) {
    const engine::Rect rect = ScreenRect(*form->Button(i));
    EXPECT_TRUE(Inside(rect, safe)) << "button " << i << " at " << Describe(rect);
  }
  // Where it fits, the card keeps its authored size: 330 dp across.
  const engine::Rect card = ScreenRect(*form->Button(0)->parent());
  if (safe.width / (screen.dpi / 160) >= 354) {
    EXPECT_NEAR(card.width, 330 * screen.dpi / 160, 0.5f);
  }

  // A turn of the phone gives another safe area; the card follows it.
  engine::Screen::SetResolution(screen.height, screen.width);
  Frames(2);
  for (int i = 0; i < form->ButtonCount(); ++i) {
    EXPECT_TRUE(Inside(ScreenRect(*form->Button(i)), engine::Screen::safeArea())) << "turned, button " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ServiceDialogScreens,
    testing::Values(DialogScreen{"phone_440dpi", 1080, 1920, 440, {}},
                    // A dense small window: 196 dp across, too narrow for the card.
                    DialogScreen{"small_window_440dpi", 540, 960, 440, {}},
                    DialogScreen{"small_phone_with_notch", 720, 1280, 440, {0, 40, 720, 1160}},
                    DialogScreen{"tall_phone_with_notch", 1440, 3200, 560, {0, 72, 1440, 3000}},
                    DialogScreen{"tablet", 1536, 2048, 320, {}}),
    [](const testing::TestParamInfo<DialogScreen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform_test
