/*
 * Forwards the review request and the launch to whichever functions were last installed for the
 * current run. An operation left empty answers with a task that waits one frame and yields
 * NOT_AVAILABLE.
 */
#include "platform/ReviewFlow.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace platform {
namespace {

struct Service {
  ReviewFlow::Request request;
  ReviewFlow::Launch launch;
};

Service& Current() { return engine::Runtime::Current().Global<Service>(); }

engine::Task<ReviewFlow::Requested> NotAvailable() {
  co_await engine::NextFrame();
  co_return ReviewFlow::Requested{ReviewFlow::NOT_AVAILABLE, {}};
}

engine::Task<std::string> LaunchNotAvailable() {
  co_await engine::NextFrame();
  co_return std::string(ReviewFlow::NOT_AVAILABLE);
}

}  // namespace

void ReviewFlow::Use(Request request, Launch launch) {
  // Both operations are replaced together, so a launch never stays behind from the provider
  // before.
  Current() = Service{std::move(request), std::move(launch)};
}

engine::Task<ReviewFlow::Requested> ReviewFlow::RequestReviewFlow() {
  const Service& service = Current();
  return service.request ? service.request() : NotAvailable();
}

engine::Task<std::string> ReviewFlow::LaunchReviewFlow(const Info& info) {
  const Service& service = Current();
  return service.launch ? service.launch(info) : LaunchNotAvailable();
}

}  // namespace platform
