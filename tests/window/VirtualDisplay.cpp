/*
 * Runs an Xvfb server as a child process and reads its windows back over an Xlib connection. Start
 * learns the display number through a pipe, then connects; the other calls use that connection. A
 * window id found by WaitForWindow goes to Area and Grab, which ask the server afresh each time,
 * so a window that has gone yields an empty result.
 */
#include "VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <bit>
#include <thread>

namespace window_test {
namespace {

using Clock = std::chrono::steady_clock;

// Xlib's own handler ends the process on any protocol error, such as
// asking about a window that has just gone: here the call fails instead.
int IgnoreError(::Display*, XErrorEvent*) { return 0; }

// The display number Xvfb writes once it takes connections; nullopt when it
// wrote none within `limit`.
std::optional<int> ReadDisplayNumber(int fd, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  std::string text;
  while (Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd p{fd, POLLIN, 0};
    // The added millisecond makes up for the rounding down of `left`, so the last wait does not
    // become a busy loop of zero timeouts.
    if (poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) return std::nullopt;  // the server closed it: it did not start
    if (c == '\n') break;
    text += c;
  }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(text);
}

bool Viewable(::Display* d, ::Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// Looks at `w` itself, then its children depth first, down to `depth` levels below it. A window
// with the right title that is not viewable does not end the search.
std::optional<::Window> FindTitled(::Display* d, ::Window w, const std::string& title, int depth) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    const bool match = title == name;
    XFree(name);
    if (match && Viewable(d, w)) return w;
  }
  if (depth == 0) return std::nullopt;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  std::optional<::Window> found;
  if (XQueryTree(d, w, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = FindTitled(d, children[i], title, depth - 1);
    if (children) XFree(children);
  }
  return found;
}

// Scales a channel of any bit width to 0..255: with mask 0xF800 the shift is 11 and max 31, so a
// field of 16 gives 16 * 255 / 31 = 131.
uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long max = mask >> shift;
  return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(int width, int height, std::string& why) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) {
    why = "no pipe for the X server";
    return nullptr;
  }
  testing_support::ChildProcess::Options options;
  options.args = {"Xvfb", "-displayfd", "3", "-screen", "0",
                  std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"};
  options.passFd = ready[1];
  std::unique_ptr<VirtualDisplay> display(new VirtualDisplay);
  display->server_ = testing_support::ChildProcess::Start(options, why);
  // Without this close our own copy of the write end would keep the pipe open, and a server that
  // died early would be noticed only after the full 15 seconds.
  close(ready[1]);
  const std::optional<int> number =
      display->server_ ? ReadDisplayNumber(ready[0], std::chrono::seconds(15)) : std::nullopt;
  close(ready[0]);
  if (!display->server_) return nullptr;
  if (!number) {
    why = "Xvfb started but offered no display";
    return nullptr;
  }
  display->name_ = std::string(1, ':').append(std::to_string(*number));
  // The handler is process-wide, so it covers every Xlib connection here, not just this one.
  XSetErrorHandler(IgnoreError);
  for (const auto deadline = Clock::now() + std::chrono::seconds(10); Clock::now() < deadline;) {
    display->connection_ = XOpenDisplay(display->name_.c_str());
    if (display->connection_) return display;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  why = "Xvfb offered display " + display->name_ + " but took no connection";
  return nullptr;
}

// Also runs when Start gives up, which stops a server already started. The connection closes
// first, because Xlib ends the process when it finds its server gone.
VirtualDisplay::~VirtualDisplay() {
  if (connection_) XCloseDisplay(connection_);
  if (server_) server_->Stop(std::chrono::seconds(5));
}

std::optional<WindowId> VirtualDisplay::WaitForWindow(const std::string& title,
                                                      std::chrono::milliseconds limit) const {
  // The search comes before the deadline check, so even a zero limit looks once.
  for (const auto deadline = Clock::now() + limit;; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
    if (auto w = FindTitled(connection_, DefaultRootWindow(connection_), title, 3)) return w;
    if (Clock::now() >= deadline) return std::nullopt;
  }
}

PixelRect VirtualDisplay::Area(WindowId window) const {
  XWindowAttributes a;
  if (!XGetWindowAttributes(connection_, window, &a)) return {};
  int x = 0, y = 0;
  ::Window child = 0;
  // The x and y in the attributes are relative to the parent window, so the window's origin is
  // translated to root coordinates instead.
  XTranslateCoordinates(connection_, window, DefaultRootWindow(connection_), 0, 0, &x, &y, &child);
  return {x, y, a.width, a.height};
}

Picture VirtualDisplay::Grab(WindowId window) const {
  const PixelRect area = Area(window);
  if (area.width <= 0 || area.height <= 0) return {};
  XImage* image = XGetImage(connection_, window, 0, 0, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) return {};
  Picture picture;
  picture.width = area.width;
  picture.height = area.height;
  picture.pixels.resize(static_cast<size_t>(area.width) * area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      // The masks come from the image, so the channel order of the screen's visual does not
      // matter.
      picture.pixels[static_cast<size_t>(y) * area.width + x] = {
          Channel(p, image->red_mask), Channel(p, image->green_mask), Channel(p, image->blue_mask)};
    }
  }
  XDestroyImage(image);
  return picture;
}

}  // namespace window_test
