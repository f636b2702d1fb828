/*
 * Gives each object the next id at construction, starting at 1.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::int64_t g_nextId = 0;
}
Object::Object() : id_(++g_nextId) {}
}  // namespace engine
