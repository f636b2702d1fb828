#pragma once
// The pieces every popup of the main scene is built from, with the
// interface art kit (Sprites/UI/, see its CATALOGUE.md), on a canvas laid
// out at 1080 x 1920. Positions are centres, in canvas units from the
// parent's centre (y up); a picture takes its sprite's native size unless a
// size is given.
//
//   <Name>          the popup's object, stretched over its parent, inactive;
//                   the popup component sits on it
//     Mask          the dark full-screen button behind the popup
//     Anim          the clip player of the opening and closing clips
//       Container   the popup's body, which the clips scale
//
// Labels are bold: white with a dark outline on the kit's buttons, ribbons
// and over the mask, dark ink on the cream panels.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/TextAnchor.h"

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

inline constexpr const char* UI = "Sprites/UI/";
inline constexpr engine::Color kInk{0.17f, 0.13f, 0.2f, 1};  // #2b2233: outlines, text on cream
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{1, 0.82f, 0.25f, 1};
inline constexpr engine::Color kPassed{0.5f, 0.88f, 0.23f, 1};

struct Frame {
  engine::GameObject* root = nullptr;
  engine::Button* mask = nullptr;
  engine::ClipPlayer* anim = nullptr;
  engine::GameObject* container = nullptr;
};

// The popup's object, its mask and its body: the kit's `frame` picture
// ("Popup/frame_small"...) centred at `centre`, or, without a frame, a body
// over the whole screen, dimmed once more, whose taps go through to the mask.
Frame MakeFrame(engine::GameObject& parent, const std::string& name, const std::string& frame,
                engine::Vector2 centre);
// Hands the frame's mask, clip player and clips to the popup.
void Bind(Game::Scripts::BasePopup& popup, const Frame& frame);

// An empty rectangle.
engine::RectTransform* Box(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                           engine::Vector2 size);
// A picture of the kit ("Currency/gem") or at a full resource path (one that
// starts with "Sprites/" or names another folder); none for an empty image.
// Pictures take no taps.
engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, engine::Vector2 size = {0, 0});
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize, engine::Color color = kWhite, bool outline = true,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
// A button on the kit's picture `sprite`, with a caption centred at
// `captionAt` from its centre when one is given.
KIT::KitButton* Button(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, const std::string& caption = "", int fontSize = 48,
                       engine::Vector2 captionAt = {0, 10}, engine::Vector2 size = {0, 0});
// A toggle of `size`: its children "active" (shown while checked) and
// "inactive", each on its own picture (or an empty one for no sprite); the
// callers add their captions.
KIT::KitButton* Toggle(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                       engine::Vector2 size, const std::string& activeSprite, const std::string& inactiveSprite);
engine::GameObject& ActiveLook(KIT::KitButton& toggle);
engine::GameObject& InactiveLook(KIT::KitButton& toggle);
// The kit's title ribbon centred at `pos`, its title shrunk to fit.
engine::Text* Title(engine::GameObject& parent, engine::Vector2 pos, const std::string& title,
                    const std::string& ribbon = "Popup/title_ribbon");

}  // namespace Content::PopupKit
