#pragma once
// The pieces the popups and views of the main scene are built from: boxes,
// pictures, outlined labels and buttons placed in canvas units, the sprites
// of the interface art, and the shell every popup shares.
//
// A popup's shell, under `parent` (stretched over it) and inactive:
//   <name>        the popup component; the dark mask over the whole parent
//                 (an image and the button of tap-to-close); the
//                 ClipPlayer with "PopupIn" (the body grows in with a small
//                 overshoot) and "PopupOut"
//   └ Container   the body the clips scale (the popup's Container())
//     └ Panel     the frame, centred `panelOffset` from the screen's centre
//       ├ Ribbon  the title on a ribbon across the frame's top edge
//       └ Close   the close button at the frame's top-right corner
// The pictures are the interface art kit's (Sprites/UI, CATALOGUE.md).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ClipPlayer.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace KIT {
class KitButton;
}
namespace Game::Scripts {
class BasePopup;
}

namespace Content::PopupParts {

// White bold labels with an INK outline read on every button, ribbon and
// plate of the kit; on the cream panels and the stats plates INK writes.
inline constexpr engine::Color INK{0.169f, 0.133f, 0.2f, 1};  // #2b2233
inline constexpr engine::Color WHITE{1, 1, 1, 1};
inline constexpr float OUTLINE = 4;

// The interface sprite "Sprites/UI/<name>" (e.g. "Cards/card_frame"); a
// missing file is logged and gives none.
std::shared_ptr<const engine::Sprite> Art(const std::string& name);

// A rectangle of `size` whose centre sits `pos` from `anchor` of the parent.
engine::RectTransform* Box(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 pos, engine::Vector2 size);
// A rectangle over the whole parent.
engine::RectTransform* Stretch(engine::GameObject& parent, const std::string& name);
// Makes the object's rectangle cover its whole parent.
engine::RectTransform* FillParent(engine::GameObject& object);
engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& art,
                       engine::Vector2 pos, engine::Vector2 size, engine::Color tint = WHITE,
                       engine::Vector2 anchor = {0.5f, 0.5f});
// Bold, centred, in `color` with an INK outline (none when outline is 0).
// Labels never take taps.
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 pos, engine::Vector2 size, int fontSize, engine::Color color = WHITE,
                    float outline = OUTLINE, engine::Vector2 anchor = {0.5f, 0.5f});
// A picture that takes taps: Image, engine Button and a KitButton that
// shrinks a little while pressed. Pictures made by Picture take none.
KIT::KitButton* Button(engine::GameObject& parent, const std::string& name, const std::string& art,
                       engine::Vector2 pos, engine::Vector2 size, engine::Color tint = WHITE,
                       engine::Vector2 anchor = {0.5f, 0.5f});

struct Shell {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Text* title = nullptr;
  KIT::KitButton* close = nullptr;
};

// The shell around `popup` on `root` (see the file comment): its mask,
// player and clips are set. `frameArt` is a Popup/frame_* of the kit, drawn
// at its native `frameSize`.
Shell BuildShell(engine::GameObject& root, Game::Scripts::BasePopup& popup, const std::string& frameArt,
                 engine::Vector2 frameSize, engine::Vector2 panelOffset, const std::string& title);

// A popup of type P with its shell, inactive under `parent`. Fill the body
// under `shell.panel`; the HUD shows it.
template <class P>
P* MakePopup(engine::GameObject& parent, const std::string& name, const std::string& frameArt,
             engine::Vector2 frameSize, engine::Vector2 panelOffset, const std::string& title, Shell& shell) {
  engine::GameObject* root = engine::GameObject::Create(name, &parent);
  root->SetActive(false);
  FillParent(*root);
  auto* popup = root->AddComponent<P>();
  shell = BuildShell(*root, *popup, frameArt, frameSize, panelOffset, title);
  return popup;
}

}  // namespace Content::PopupParts
