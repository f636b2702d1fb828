/*
 * Turns a label's text into a fighter placement. Awake hooks the button to AddCharacter, which
 * parses the text, derives the type from the id's range and passes both to manager. Each failed
 * check returns before manager is called, so a bad id places nothing. OnDestroy removes the
 * listener, whose lambda holds this.
 */
#include "screens/views/Cheat.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using Game::Config::CharacterType;

namespace {

// An integer as the text field would read it: blanks around, an optional
// sign, digits only.
std::optional<int> ParseInteger(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // from_chars accepts a leading minus but no plus, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must also reach the end of the text: "12a" yields 12 but stops at the "a" and is
  // refused. A number too large for int sets error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void Cheat::Awake() {
  engine::Button* button = btn_SpawnInmap.get();
  if (!button) {
    engine::Log::Warning("btn_SpawnInmap is not assigned.");
    return;
  }
  clickToken_ = button->onClick.Add([this] { AddCharacter(); });
}

void Cheat::OnDestroy() {
  if (engine::Button* button = btn_SpawnInmap.get()) button->onClick.Remove(clickToken_);
}

void Cheat::AddCharacter() {
  engine::Text* field = input.get();
  if (!field) {
    engine::Log::Error("Input field is not assigned.");
    return;
  }
  if (!manager) {
    engine::Log::Error("GameManager is not assigned.");
    return;
  }
  const std::optional<int> id = ParseInteger(field->text());
  if (!id) {
    engine::Log::Error("Invalid input. Please enter a number.");
    return;
  }
  CharacterType type;
  if (*id >= 0 && *id <= 10) {
    type = CharacterType::Range;
  } else if (*id >= 100 && *id <= 110) {
    type = CharacterType::Melee;
  } else {
    // An id outside both ranges, such as 50, ends here without a log line.
    return;
  }
  engine::Vector3 position;
  if (manager(*id, type, position)) {
    engine::Log::Info("Character added!");
  } else {
    engine::Log::Info("Add failed.");
  }
}
