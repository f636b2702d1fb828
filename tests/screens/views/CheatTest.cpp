/*
 * Drives the cheat panel as a player would: text goes into a label, the button's click or a direct
 * AddCharacter call follows, and the outcome is read from the recorded placements or the log. The
 * fixture replaces the manager callback with a lambda that records each request and answers with
 * boardHasRoom, so no real board is needed.
 */
#include "screens/views/Cheat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using Game::Config::CharacterType;

class CheatPanel : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    panel = engine::GameObject::Create("Cheat");
    // The panel stays inactive until its references are set. A Cheat added to an active object
    // checks its button at once, as the bare-object test shows.
    panel->SetActive(false);
    cheat = panel->AddComponent<Cheat>();
    button = engine::GameObject::Create("btn", panel)->AddComponent<engine::Button>();
    field = engine::GameObject::Create("input", panel)->AddComponent<engine::Text>();
    cheat->btn_SpawnInmap = button;
    cheat->input = field;
    cheat->manager = [this](int id, CharacterType type, engine::Vector3& position) {
      placed.emplace_back(id, type);
      position = {1, 2, 0};
      return boardHasRoom;
    };
    panel->SetActive(true);
  }

  engine::GameObject* panel = nullptr;
  Cheat* cheat = nullptr;
  engine::Button* button = nullptr;
  engine::Text* field = nullptr;
  std::vector<std::pair<int, CharacterType>> placed;
  bool boardHasRoom = true;
};

TEST_F(CheatPanel, ButtonPlacesTheTypedFighterByItsIdRange) {
  // Ids 0 to 10 place a Range fighter and 100 to 110 a Melee one; neighbours such as 11, 99 and
  // 111 must not reach the manager.
  const std::vector<std::pair<std::string, std::vector<std::pair<int, CharacterType>>>> table = {
      {"0", {{0, CharacterType::Range}}},
      {" 10 ", {{10, CharacterType::Range}}},
      {"+100", {{100, CharacterType::Melee}}},
      {"110", {{110, CharacterType::Melee}}},
      {"11", {}},
      {"99", {}},
      {"111", {}},
      {"-1", {}},
  };
  for (const auto& [text, expected] : table) {
    SCOPED_TRACE(text);
    placed.clear();
    field->SetText(text);
    button->onClick.Invoke();
    EXPECT_EQ(placed, expected);
  }
  EXPECT_TRUE(Logged("Character added!"));
}

TEST_F(CheatPanel, FullBoardIsReported) {
  boardHasRoom = false;
  field->SetText("3");
  cheat->AddCharacter();
  EXPECT_TRUE(Logged("Add failed."));
}

TEST_F(CheatPanel, TextThatIsNoIntegerIsRefused) {
  // The last text is a whole number but too large for a 32-bit int.
  for (const char* text : {"", "abc", "1.5", "12x", "99999999999"}) {
    field->SetText(text);
    cheat->AddCharacter();
  }
  EXPECT_TRUE(placed.empty());
  EXPECT_TRUE(Logged("Invalid input. Please enter a number."));
}

TEST_F(CheatPanel, MissingReferencesAreLogged) {
  cheat->manager = nullptr;
  cheat->AddCharacter();
  EXPECT_TRUE(Logged("GameManager is not assigned."));
  // The manager is still null, so the missing field is reported even when both are absent.
  cheat->input.reset();
  cheat->AddCharacter();
  EXPECT_TRUE(Logged("Input field is not assigned."));
}

TEST_F(CheatPanel, PanelWithoutButtonWarns) {
  engine::GameObject* g = engine::GameObject::Create("Bare");
  g->AddComponent<Cheat>();
  EXPECT_TRUE(Logged("btn_SpawnInmap is not assigned."));
}

}  // namespace
