#pragma once
// The client of the store's in-app review, as the rating prompt uses it:
// ask for the review flow, which answers with the review information or an
// error code; then launch the flow with that information, which answers
// when it is done, or with an error code. Each answer arrives as a task
// that completes on a later frame; an error code is given by its name
// ("ErrorApiNotAvailable"), and an empty name means none.
//
// The store's service is reached through the run's seam: whoever provides
// the service (the store stand-in, or a test) installs its two operations
// with Use. A run that has none answers every request with
// "ErrorApiNotAvailable" on the next frame.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"

namespace platform {

class ReviewFlow {
 public:
  static constexpr const char* NOT_AVAILABLE = "ErrorApiNotAvailable";

  // What the store hands back for a granted review flow, to launch it with.
  struct Info {
    int ticket = 0;
  };
  struct Requested {
    std::string error;  // the error code's name; empty when the flow was granted
    Info info;
  };

  using Request = std::function<engine::Task<Requested>()>;
  using Launch = std::function<engine::Task<std::string>(const Info&)>;

  // Installs the run's review service; empty operations take it away.
  static void Use(Request request, Launch launch);

  engine::Task<Requested> RequestReviewFlow();
  // Completes with the error code's name, empty when the flow ran to its end.
  engine::Task<std::string> LaunchReviewFlow(const Info& info);
};

}  // namespace platform
