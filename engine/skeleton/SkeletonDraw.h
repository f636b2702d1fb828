#pragma once
// Turns a posed skeleton into draw commands, shared by the world and the
// interface presenters: one textured quad per slot that shows an attachment,
// in the skeleton's draw order. The parts' sprites are loaded once per run;
// a part whose sprite is missing is left out, with one warning per run.
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

// `root` places the skeleton's origin in the presenter's world space,
// `toRaster` takes a point of that space to raster pixels, `tint` multiplies
// every part's colour (already the skeleton's colour times the slot's), and
// `clip` goes on every command. Fully transparent parts are left out.
void AppendSkeletonDraws(const Skeleton& skeleton, const Affine& root, Color tint,
                         const std::function<Vector2(Vector3)>& toRaster, const std::optional<Rect>& clip,
                         DrawList& out);

}  // namespace engine
