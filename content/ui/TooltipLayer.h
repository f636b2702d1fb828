#pragma once
// The run's tooltip manager with its own canvas over every other one: its
// messages show as a dark rounded band with white writing, 150 units above
// the middle of the screen. Built only when the run has none yet (the entry
// scene may have made it); the canvas is kept across scene loads with it.
namespace engine {
class Camera;
}

namespace Content {

inline constexpr int TOOLTIP_CANVAS_ORDER = 20000;
inline constexpr const char* TOOLTIP_TEMPLATE = "Prefabs/Tooltip";

void BuildTooltipLayer(engine::Camera* camera);

}  // namespace Content
