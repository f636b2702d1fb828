#pragma once
// The pieces the main scene's interface is built from: the interface art
// kit (assets/Resources/Sprites/UI, see its CATALOGUE.md), the colours, and
// rectangles, pictures, labels and buttons laid out in a 1080 x 1920 canvas.
// Labels are white with a dark outline, and each sits on a ground of its own
// (a pill, a plate, a button face, the popup's panel), so it reads the same
// over every band's battlefield.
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
inline constexpr engine::Color kInk{0.17f, 0.13f, 0.2f, 1};     // the kit's outline colour, #2b2233
inline constexpr engine::Color kGold{1, 0.82f, 0.25f, 1};       // #ffd23f
inline constexpr engine::Color kShade{0, 0, 0, 0.7f};           // behind a popup, as the kit's dark mask

// The sprite "Sprites/UI/<name>"; a missing file is logged and gives null.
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
// White bold writing ringed in the kit's ink, a twelfth of its size wide.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, int fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A picture at the sprite's own size.
engine::Image* NativePicture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                             engine::Vector2 anchor, engine::Vector2 position);
// A button with a picture face that shrinks a little while pressed; at the
// sprite's own size when `size` is left out.
KIT::KitButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size = {});

}  // namespace Content::HudArt
