#pragma once
// The root of a tree of interface elements, and how it meets the screen:
//  - ScreenSpaceOverlay: the canvas covers the screen and draws over the
//    world; one canvas unit is scaleFactor() screen pixels, and positions in
//    the canvas's world space are screen pixels.
//  - ScreenSpaceCamera: the canvas covers what its camera sees, in the
//    board's world units (so an element can be put at a world position),
//    and sorts with the world's renderers by sorting layer and order. Without
//    a live camera it draws as an overlay canvas.
//  - WorldSpace: the canvas stands in the world where its transform puts it,
//    sized by its own rectangle, seen by its camera (the main camera when
//    none is set), sorted like a camera canvas.
// A CanvasScaler on a root canvas sets its scale factor. Canvases nested in
// another draw as part of it unless they override the sorting.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component, public Drawable {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // A name that is no sorting layer is refused with a warning.
  void SetSortingLayerName(const std::string& name);
  int sortingLayerValue() const { return sortingLayerValue_; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool o) { overrideSorting_ = o; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit (a nested canvas has its root's).
  float scaleFactor() const;
  // The camera that shows the canvas; none when it draws as an overlay.
  Camera* viewCamera() const;

  std::optional<DrawOrder> drawOrder() const override;
  void AppendDraws(const Camera* camera, DrawList& out) const override;

  // Lays out every canvas now: root canvases follow the screen and their
  // camera, layout groups place their children, rectangles follow their
  // parents. Runs before each frame is drawn and before the pointer is
  // tested against the interface.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;

 private:
  friend struct CanvasUpdater;
  void UpdateRoot();
  // The canvas whose sorting this one's elements take.
  const Canvas& sortingCanvas() const;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
  int sortingLayerValue_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace engine
