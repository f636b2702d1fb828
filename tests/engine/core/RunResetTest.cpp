// What a run registers goes with the run: a reset is a fresh start, and a
// builder left from an earlier run must not run (or keep alive) what that run
// captured.
#include <gtest/gtest.h>

#include <memory>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"

namespace {

class RunReset : public testing_support::RuntimeTest {};

TEST_F(RunReset, TemplatesAndScenesOfARunGoWithItAndReleaseWhatTheyCaptured) {
  auto captured = std::make_shared<int>(7);
  std::weak_ptr<int> watch = captured;
  engine::Templates::Register("Run/Thing", engine::Template{"Thing", true, [captured](engine::GameObject&) {}});
  engine::SceneManager::Register("RunScene", [captured] {});
  captured.reset();
  ASSERT_TRUE(engine::Templates::Find("Run/Thing"));
  ASSERT_TRUE(engine::SceneManager::Has("RunScene"));

  engine::Runtime::Reset();
  EXPECT_EQ(engine::Templates::Find("Run/Thing"), nullptr);
  EXPECT_EQ(engine::Resources::Load<engine::Template>("Run/Thing"), nullptr);
  EXPECT_FALSE(engine::SceneManager::Has("RunScene"));
  EXPECT_FALSE(engine::SceneManager::LoadScene("RunScene"));
  EXPECT_TRUE(watch.expired()) << "the old run's builders still hold what they captured";
}

TEST_F(RunReset, ATemplateFoundBeforeTheResetStillBuilds) {
  engine::Templates::Register("Run/Kept", engine::Template{"Kept", true, nullptr});
  std::shared_ptr<const engine::Template> kept = engine::Templates::Find("Run/Kept");
  engine::Runtime::Reset();
  ASSERT_TRUE(kept);
  EXPECT_EQ(engine::Templates::Instantiate(*kept)->name(), "Kept");
}

}  // namespace
