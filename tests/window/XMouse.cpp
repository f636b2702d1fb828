/*
 * Turns a click or drag into a string of xdotool commands, which Run splits into arguments and
 * plays on `display_` as one process. The sleeps inside the string pace the gesture.
 */
#include "XMouse.h"

#include <chrono>
#include <sstream>
#include <vector>

#include "ChildProcess.h"

namespace window_test {
namespace {

constexpr int kDragSteps = 12;
constexpr auto kGestureLimit = std::chrono::seconds(15);

std::string MoveTo(ScreenPoint p) { return " mousemove " + std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace

bool XMouse::Available(std::string& why) const { return Run("getmouselocation", why); }

bool XMouse::Drag(ScreenPoint from, ScreenPoint to, std::string& why) const {
  std::string gesture = MoveTo(from) + " sleep 0.2 mousedown 1 sleep 0.2";
  for (int i = 1; i <= kDragSteps; ++i) {
    // Multiplying before dividing keeps the steps even and the last one exact: from 80 to 270,
    // step 1 gives 80 + 190 / 12 = 95 and step 12 gives 270.
    gesture += MoveTo({from.x + (to.x - from.x) * i / kDragSteps, from.y + (to.y - from.y) * i / kDragSteps}) +
               " sleep 0.04";
  }
  gesture += " sleep 0.2 mouseup 1";
  return Run(gesture, why);
}

bool XMouse::Click(ScreenPoint at, std::string& why) const {
  return Run(MoveTo(at) + " sleep 0.2 mousedown 1 sleep 0.15 mouseup 1 sleep 0.1", why);
}

bool XMouse::Run(const std::string& gesture, std::string& why) const {
  testing_support::ChildProcess::Options options;
  options.args = {"xdotool"};
  std::istringstream words(gesture);
  for (std::string w; words >> w;) options.args.push_back(w);
  options.environment["DISPLAY"] = display_;
  const auto code = testing_support::ChildProcess::Run(options, kGestureLimit, why);
  if (code && *code != 0) why = "xdotool ended with " + std::to_string(*code) + " on:" + gesture;
  // An empty `code` compares unequal to 0, so a run without an exit code counts as failed too.
  return code == 0;
}

}  // namespace window_test
