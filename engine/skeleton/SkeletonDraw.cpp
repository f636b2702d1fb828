/*
 * Collects the items a posed skeleton shows and turns the visible ones into quads appended to the
 * draw list. Sprites come through PartSprite, which keeps its cache in the current Runtime, so
 * skeletons drawn under the same runtime share it.
 */
#include "engine/skeleton/SkeletonDraw.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct SkeletonSprites {
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> byPath;  // null: missing
};

// A failed load is stored as null too, so a missing sprite is neither loaded nor warned about
// again. The returned reference stays valid as the map grows, since unordered_map does not move
// its elements.
const std::shared_ptr<const Sprite>& PartSprite(const std::string& path) {
  auto& sprites = Runtime::Current().Global<SkeletonSprites>().byPath;
  auto it = sprites.find(path);
  if (it == sprites.end()) {
    auto sprite = Resources::Load<Sprite>(path);
    if (!sprite) Log::Warning("Skeleton part sprite '" + path + "' is missing; the part is not drawn");
    it = sprites.emplace(path, std::move(sprite)).first;
  }
  return it->second;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void AppendSkeletonDraws(const Skeleton& skeleton, const Affine& root, Color tint,
                         const std::function<Vector2(Vector3)>& toRaster, const std::optional<Rect>& clip,
                         DrawList& out) {
  std::vector<SkeletonDrawItem> items;
  skeleton.CollectDrawItems(root, items);
  for (const SkeletonDrawItem& item : items) {
    const Color color = Multiply(tint, item.color);
    // Tested before PartSprite, so a fully transparent part causes no load.
    if (color.a <= 0) continue;
    const auto& sprite = PartSprite(*item.sprite);
    if (!sprite) continue;
    auto corner = [&](float x, float y) { return toRaster(item.world.MultiplyPoint({x, y, 0})); };
    DrawCommand cmd;
    cmd.color = color;
    cmd.clip = clip;
    cmd.sprite = sprite;
    // Texture v runs down while y runs up, so the lower corners take v = 1.
    cmd.vertices = {
        {corner(-0.5f, -0.5f), {0, 1}},
        {corner(0.5f, -0.5f), {1, 1}},
        {corner(0.5f, 0.5f), {1, 0}},
        {corner(-0.5f, 0.5f), {0, 0}},
    };
    out.commands.push_back(std::move(cmd));
  }
}

}  // namespace engine
