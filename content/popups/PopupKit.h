#pragma once
// The pieces every popup of the main scene is built from, on a canvas laid
// out at 1080 x 1920 (positions and sizes below are in its units, from the
// parent's centre unless an anchor is given):
//
//   <Name>          the popup's object, stretched over its parent, inactive;
//                   the popup component sits on it
//     Mask          the dark full-screen button behind the popup
//     Anim          the clip player of the opening and closing clips
//       Container   the popup's body, which the clips scale
//
// Texts are white (or a given colour) with a dark outline, readable over
// every background; buttons are KitButtons that grow while pressed.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/ClipPlayer.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Game::Scripts {
class BasePopup;
}
namespace KIT {
class KitButton;
}

namespace Content::PopupKit {

inline constexpr const char* SPRITES = "Sprites/Popups/";
inline constexpr engine::Color kInk{0.07f, 0.06f, 0.2f, 1};        // outlines
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{1.0f, 0.86f, 0.38f, 1};
inline constexpr engine::Color kSoft{0.82f, 0.86f, 1.0f, 1};       // secondary text

struct Frame {
  engine::GameObject* root = nullptr;
  engine::Button* mask = nullptr;
  engine::ClipPlayer* anim = nullptr;
  engine::GameObject* container = nullptr;
};

// The popup's object, its mask and its body of `size` at `centre`, with the
// panel picture `panel` (a name under Sprites/Popups/, none for no panel).
Frame MakeFrame(engine::GameObject& parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                const std::string& panel);
// Hands the frame's mask, clip player and clips to the popup.
void Bind(Game::Scripts::BasePopup& popup, const Frame& frame);

// A rectangle of `size` whose centre sits at `pos` from the anchor point.
engine::RectTransform* Box(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                           engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f});
// A picture from Sprites/Popups/ (or a full resource path when it has a '/').
engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, engine::Vector2 size);
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize, engine::Color color = kWhite, float outline = 5);
// A button on the picture `sprite`, with a centred caption when one is given.
KIT::KitButton* Button(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, engine::Vector2 size, const std::string& caption = "", int fontSize = 52);
// A toggle of `size`: its children "active" (shown while checked) and
// "inactive", each on its own picture; captions go under them.
KIT::KitButton* Toggle(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                       engine::Vector2 size, const std::string& activeSprite, const std::string& inactiveSprite);
// The round close button at the top right of a body of `size`.
KIT::KitButton* CloseButton(engine::GameObject& container, engine::Vector2 size);
// The title ribbon over the top edge of a body of `size`.
engine::Text* Title(engine::GameObject& container, engine::Vector2 size, const std::string& title);

}  // namespace Content::PopupKit
