#pragma once
// The pieces the main scene's interface is built from: its sprites
// (assets/Resources/Sprites/Hud), its colours, and rectangles, pictures,
// labels and buttons laid out in a 1080 x 1920 canvas. Every label sits on
// a backdrop of its own (a pill, a plate, a button face, the popup's panel),
// so it reads the same over every band's battlefield.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Canvas;
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace KIT {
class KitButton;
}

namespace Content::HudArt {

inline constexpr engine::Vector2 kReference{1080, 1920};

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.11f, 0.13f, 0.25f, 1};         // dark writing on light faces
inline constexpr engine::Color kBrownInk{0.36f, 0.18f, 0.02f, 1};    // on the orange buy buttons
inline constexpr engine::Color kGreenInk{0.07f, 0.33f, 0.13f, 1};    // on green faces
inline constexpr engine::Color kPurpleInk{0.2f, 0.1f, 0.45f, 1};     // on the advert buttons
inline constexpr engine::Color kShade{0.02f, 0.03f, 0.1f, 0.72f};    // behind a popup
inline constexpr engine::Color kBandPassed{0.45f, 0.9f, 0.45f, 1};
inline constexpr engine::Color kBandCurrent{1.0f, 0.78f, 0.18f, 1};

// The sprite "Sprites/Hud/<name>"; a missing file is logged and gives null.
std::shared_ptr<const engine::Sprite> Sprite(const std::string& name);

// A root canvas drawn by `camera` in the sorting layer "UI" at `order`,
// scaled from the reference screen (KitScaleCanvas) and hit by the pointer.
// Built detached: attach it once it is filled.
std::shared_ptr<engine::GameObject> MakeCanvas(const std::string& name, engine::Camera* camera, int order,
                                               engine::Canvas** canvas = nullptr);

// A rectangle of `size` whose pivot sits `position` away from the point
// `anchor` (fractions) of the parent.
engine::RectTransform* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);
// The same rectangle filling the parent.
engine::RectTransform* Stretch(engine::GameObject* parent, const std::string& name);
// A picture that does not take the pointer.
engine::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, int fontSize,
                    engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A label that never changes, over a copy of itself in `shadow` a little
// lower: it reads on light and dark faces alike.
engine::Text* ShadowLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, int fontSize,
                          engine::Color color, engine::Color shadow);
// A button with a picture face that shrinks a little while pressed.
KIT::KitButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

}  // namespace Content::HudArt
