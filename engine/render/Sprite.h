#pragma once
// A picture to draw: an SVG (or PNG) file under assets/Resources/, loaded by
// path with Resources::Load<Sprite>("Sprites/Board/cell"), which reads
// "Sprites/Board/cell.svg" (or ".png"). Its pixel size is the size the file
// declares (the SVG's width and height); 100 pixels make one world unit and
// the pivot is the centre. A sprite made in code has no file and draws as a
// plain white rectangle (tinted by whoever draws it).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Sprite {
 public:
  // The destructor lives in Sprite.cpp, next to the loader's registration:
  // any code that loads or holds a sprite links that file, so the loader is
  // always installed.
  virtual ~Sprite();

  static std::shared_ptr<const Sprite> Create(std::string name, int width, int height,
                                              Vector2 pivot01 = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  std::string path;              // the resource path (or the name given to Create)
  std::filesystem::path file;    // empty for a sprite made in code
  Rect rect;                     // in pixels, from (0, 0)
  Vector2 pivot;                 // in pixels from the bottom-left corner
  float pixelsPerUnit = 100;

  // Width and height in world units.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
