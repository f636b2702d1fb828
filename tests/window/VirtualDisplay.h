#pragma once
// A private X display for one test: Xvfb, which picks a free display number
// itself, and a connection of the test's own to it to find the game's
// window and read back what it shows. The server goes with the display.
// Xlib stays out of this header: its macros (None, Status, Bool...) clash
// with the game's names.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "Picture.h"

struct _XDisplay;

namespace window_test {

// An X window's id (Xlib's Window).
using WindowId = unsigned long;

class VirtualDisplay {
 public:
  // Null, with the reason in `why`, where no X server can start here.
  static std::unique_ptr<VirtualDisplay> Start(int width, int height, std::string& why);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }

  // The first viewable window titled `title`, once it shows; nullopt when
  // none did within `limit`.
  std::optional<WindowId> WaitForWindow(const std::string& title, std::chrono::milliseconds limit) const;
  // The window's area on the screen: its top-left corner and size.
  PixelRect Area(WindowId window) const;
  // What the window shows now; empty when it cannot be read.
  Picture Grab(WindowId window) const;

 private:
  VirtualDisplay() = default;
  std::unique_ptr<testing_support::ChildProcess> server_;
  std::string name_;
  _XDisplay* connection_ = nullptr;
};

}  // namespace window_test
