#include "engine/storage/Preferences.h"

#include <memory>

namespace engine {
namespace {
PreferenceStore* bound = nullptr;
std::unique_ptr<PreferenceStore> standIn;
}  // namespace

void Preferences::Bind(PreferenceStore* store) {
  bound = store;
  standIn.reset();
}

PreferenceStore& Preferences::Store() {
  if (bound) return *bound;
  if (!standIn) standIn = PreferenceStore::InMemory();
  return *standIn;
}

}  // namespace engine
