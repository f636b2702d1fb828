// The event system's selected object and its choice of input module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes the select and deselect events it receives to a log owned by the test, so one vector
// keeps their order across objects. Given a second object, it also tries to select that one from
// inside its own OnSelect.
class Selectable : public Component, public ISelectHandler, public IDeselectHandler {
 public:
  explicit Selectable(Log* log, GameObject* selectOnSelect = nullptr) : log_(log), chain_(selectOnSelect) {}
  void OnSelect(PointerEventData&) override {
    log_->push_back(name() + ":select");
    // The outer SetSelectedGameObject call is still sending its events here, so this is a nested
    // selection.
    if (chain_) EventSystem::current()->SetSelectedGameObject(chain_);
  }
  void OnDeselect(PointerEventData&) override { log_->push_back(name() + ":deselect"); }

 private:
  Log* log_;
  GameObject* chain_;
};

// A module that asks to be active only while `wants` holds.
class Shy : public BaseInputModule {
 public:
  explicit Shy(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  bool wants = false;
  // The base class's own conditions must hold too; `wants` can only narrow them.
  bool ShouldActivateModule() const override { return BaseInputModule::ShouldActivateModule() && wants; }
  void ActivateModule() override { log_->push_back(tag_ + ":activate"); }
  void DeactivateModule() override { log_->push_back(tag_ + ":deactivate"); }
  void Process() override { log_->push_back(tag_ + ":process"); }

 private:
  Log* log_;
  std::string tag_;
};

class Selection : public testing_support::RuntimeTest {
 protected:
  Log log;
};

// The old object hears deselect before the new one hears select. The four calls leave four
// entries: one for a, none for the repeat, two for the change to b, and a lone deselect for null.
TEST_F(Selection, SelectingSendsDeselectToTheOldAndSelectToTheNew) {
  auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Selectable>(&log);
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Selectable>(&log);
  es->SetSelectedGameObject(a);
  es->SetSelectedGameObject(a);  // already selected: nothing
  es->SetSelectedGameObject(b);
  es->SetSelectedGameObject(nullptr);
  EXPECT_EQ(log, (Log{"a:select", "a:deselect", "b:select", "b:deselect"}));
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

// The nested call is logged and dropped, so a stays selected and not b. The flag must be down
// again once the outer call returns, or later selections would be refused as well.
TEST_F(Selection, SelectingFromASelectHandlerIsRefused) {
  auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* b = GameObject::Create("b");
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Selectable>(&log, b);
  es->SetSelectedGameObject(a);
  EXPECT_EQ(es->currentSelectedGameObject(), a);
  EXPECT_TRUE(Logged("while already selecting an object"));
  EXPECT_FALSE(es->alreadySelecting());
}

// On a change the old module is deactivated before the new one is activated, and the new one
// processes in that same step. In the last step no enabled module is left, so the log ends with a
// deactivate and no process.
TEST_F(Selection, TheCurrentModuleStaysWhenNoneAsksAndTheFirstTakesOverWhenThereIsNone) {
  GameObject* g = GameObject::Create("EventSystem");
  g->AddComponent<EventSystem>();
  auto* first = g->AddComponent<Shy>(&log, "first");
  auto* second = g->AddComponent<Shy>(&log, "second");
  HeadlessBackend::Step();
  second->wants = true;
  HeadlessBackend::Step();
  second->wants = false;
  HeadlessBackend::Step();
  second->SetEnabled(false);
  HeadlessBackend::Step();
  first->SetEnabled(false);
  HeadlessBackend::Step();
  EXPECT_EQ(log, (Log{"first:activate", "first:process",                        // none asks, none current
                      "first:deactivate", "second:activate", "second:process",  // second asks
                      "second:process",                                         // none asks: second stays
                      "second:deactivate", "first:activate", "first:process",   // second gone
                      "first:deactivate"}));
}

}  // namespace
