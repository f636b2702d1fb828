#pragma once
// The mouse of a display, moved and pressed through the X server with
// xdotool, as a person's hand would: the game gets the same events as from
// a real mouse. Points are screen pixels from the top-left corner. Each
// gesture is one xdotool run with its own short pauses, so that the game
// sees every step on a frame of its own, and it has a time limit.
#include <string>

namespace window_test {

struct ScreenPoint {
  int x = 0, y = 0;
};

class XMouse {
 public:
  explicit XMouse(std::string display) : display_(std::move(display)) {}

  // Whether xdotool can move this mouse; the reason in `why` when not.
  bool Available(std::string& why) const;

  // Presses the left button at `from`, moves in small steps to `to` and
  // lets go there. False, with the reason in `why`, when xdotool failed.
  bool Drag(ScreenPoint from, ScreenPoint to, std::string& why) const;
  // Moves to `at`, presses the left button and lets go, as a tap.
  bool Click(ScreenPoint at, std::string& why) const;

 private:
  bool Run(const std::string& gesture, std::string& why) const;
  std::string display_;
};

}  // namespace window_test
