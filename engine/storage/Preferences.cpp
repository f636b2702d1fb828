#include "engine/storage/Preferences.h"

#include <memory>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

PreferenceStore* bound = nullptr;

// The stand-in of the current run, made on first use and gone with the run.
struct StandIn;
StandIn* live = nullptr;
struct StandIn {
  std::unique_ptr<PreferenceStore> store;
  StandIn() { live = this; }
  ~StandIn() {
    if (live == this) live = nullptr;
  }
};

}  // namespace

void Preferences::Bind(PreferenceStore* store) {
  bound = store;
  // Without asking for the run: the app unbinds after its run has ended.
  if (live) live->store.reset();
}

PreferenceStore& Preferences::Store() {
  if (bound) return *bound;
  StandIn& standIn = live ? *live : Runtime::Current().Global<StandIn>();
  if (!standIn.store) standIn.store = PreferenceStore::InMemory();
  return *standIn.store;
}

}  // namespace engine
