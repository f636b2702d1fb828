#pragma once
// A clean run with a preference store on disk, so a test can check what a
// write has flushed: Flushed() opens a second connection to the same file,
// which sees only flushed state.
#include <memory>

#include "RuntimeFixture.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"

namespace core_test {

class PreferenceTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    store_ = engine::PreferenceStore::Open(dataFolder() / "preferences.sqlite");
    engine::Preferences::Bind(store_.get());
  }
  void TearDown() override {
    engine::Runtime::Reset();
    engine::Preferences::Bind(nullptr);
    store_.reset();
    RuntimeTest::TearDown();
  }

  std::unique_ptr<engine::PreferenceStore> Flushed() const {
    return engine::PreferenceStore::Open(dataFolder() / "preferences.sqlite");
  }

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace core_test
