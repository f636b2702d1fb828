#pragma once
// An orthographic camera looking along +z from its object's position (its
// rotation is not used). It shows orthographicSize world units above and
// below its centre, and as many to the sides as the screen's aspect gives.
// Camera::main() is the first camera that was enabled and still is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  static Camera* main();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Screen points are in pixels from the bottom-left corner; the z of a
  // screen point is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // World units per screen pixel.
  float unitsPerPixel() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool orthographic_ = true;
  float orthographicSize_ = 5;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
