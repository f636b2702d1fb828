#pragma once
// Shared by the art-kit tests: the catalogue of the interface art
// (Sprites/UI/CATALOGUE.md) and a sheet to lay pictures and labels out on
// and draw offscreen into build/*/artifacts/.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Camera;
class GameObject;
class Image;
}  // namespace engine

namespace art_kit {

struct Entry {
  std::string path;  // resource path, without extension
  int width = 0, height = 0;
};

// The rows of the catalogue's tables: | `Sprites/UI/Currency/coin` | 96x96 | ... |
std::vector<Entry> ReadCatalogue();

using testing_support::ArtifactsDir;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kInk{0.17f, 0.13f, 0.2f, 1};
constexpr engine::Color kGold{1, 0.82f, 0.25f, 1};

// One offscreen picture of a fresh run: an optional battle background in the
// world and an overlay canvas in raster pixels (x right, y down from the
// top-left corner), drawn in the order things are added.
class Sheet {
 public:
  Sheet(int width, int height, engine::Color clear = {0.3f, 0.3f, 0.35f, 1});
  ~Sheet();

  // Background n as the game's main camera shows it on the reference screen
  // (asInGame), or scaled to cover the whole sheet.
  void Background(int band, bool asInGame);

  // The picture at its native size (or w x h) with its top-left corner at (x, y).
  engine::Image* Picture(const std::string& path, float x, float y, float w = -1, float h = -1,
                         engine::Color tint = engine::Color::white());
  // The picture at its native size centred on (cx, cy).
  engine::Image* Centred(const std::string& path, float cx, float cy, engine::Color tint = engine::Color::white());
  // A bold label in the box; outlined labels get eight dark copies around
  // them first, as the game's outlined labels do.
  void Label(const std::string& text, float x, float y, float w, float h, int size, engine::Color colour,
             bool outline = true, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);

  const engine::SdlOffscreen& Draw();
  bool Save(const std::string& fileName) const;
  // Every picture placed was drawn from its own file.
  void ExpectEveryPictureDrawn() const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  engine::GameObject* Place(const std::string& name, float x, float y, float w, float h);
  void AddText(const std::string& text, float x, float y, float w, float h, int size, engine::Color colour,
               engine::TextAnchor anchor);

  int width_, height_;
  engine::Camera* camera_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
  std::unique_ptr<engine::SdlOffscreen> surface_;
  engine::DrawList list_;
  std::set<std::string> placed_;
};

// Mean luminance of a rectangle of a drawn frame.
float Luminance(const engine::SdlOffscreen& frame, int x, int y, int w, int h);

}  // namespace art_kit
