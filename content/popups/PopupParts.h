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
//     ├ Panel     the frame, `panelSize`
//     ├ Ribbon    the title on a ribbon across the panel's top edge
//     └ Close     a round close button at the panel's top-right corner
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

// Colours of the interface.
inline constexpr engine::Color INK{0.13f, 0.09f, 0.2f, 1};            // outlines and dark writing
inline constexpr engine::Color WHITE{1, 1, 1, 1};
inline constexpr engine::Color GOLD{1.0f, 0.8f, 0.25f, 1};
inline constexpr engine::Color MASK{0.04f, 0.03f, 0.08f, 0.72f};
inline constexpr engine::Color INSET{0.16f, 0.13f, 0.29f, 1};         // the card list's well
inline constexpr float OUTLINE = 4;

// The interface sprite "Sprites/Popups/<name>"; a missing file is logged
// and gives none.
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
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 pos, engine::Vector2 size, int fontSize, engine::Color color = WHITE,
                    float outline = OUTLINE, engine::Vector2 anchor = {0.5f, 0.5f});
// A picture that takes taps: Image, engine Button and a KitButton that
// shrinks a little while pressed.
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
// player and clips are set.
Shell BuildShell(engine::GameObject& root, Game::Scripts::BasePopup& popup, engine::Vector2 panelSize,
                 const std::string& panelArt, const std::string& title);

// A popup of type P with its shell, inactive under `parent`. Fill the body
// under `shell.panel`; the HUD shows it.
template <class P>
P* MakePopup(engine::GameObject& parent, const std::string& name, engine::Vector2 panelSize,
             const std::string& panelArt, const std::string& title, Shell& shell) {
  engine::GameObject* root = engine::GameObject::Create(name, &parent);
  root->SetActive(false);
  auto* popup = root->AddComponent<P>();
  FillParent(*root);
  shell = BuildShell(*root, *popup, panelSize, panelArt, title);
  return popup;
}

}  // namespace Content::PopupParts
