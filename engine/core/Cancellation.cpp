/*
 * Links a source, its tokens and their registrations through one shared state that holds the
 * cancelled flag and the waiting callbacks. Cancelling sets the flag and runs the callbacks once,
 * on the caller's stack. There is no locking, so all of them belong on one thread.
 */
#include "engine/core/Cancellation.h"

#include <utility>
#include <vector>

namespace engine {
namespace detail {

struct CancelState {
  bool cancelled = false;
  // Raised before use, so real ids start at 1 and 0 marks an empty registration.
  std::uint64_t nextId = 0;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};

}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  auto state = state_.lock();
  state_.reset();
  if (!state) return;
  auto& list = state->callbacks;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->first != id_) continue;
    // The callback is moved out and destroyed after the erase, so that destructors of its captures
    // that come back here find the list whole.
    std::function<void()> dropped = std::move(it->second);
    list.erase(it);
    return;
  }
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledError();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  // After cancellation nothing would run a stored callback, so it runs at once, before Register
  // returns.
  if (state_->cancelled) {
    callback();
    return {};
  }
  const std::uint64_t id = ++state_->nextId;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->cancelled; }

void CancellationTokenSource::Cancel() {
  if (state_->cancelled) return;
  // Set before the callbacks run: a nested Cancel then returns at once, and a nested Register
  // calls straight away.
  state_->cancelled = true;
  // The state stays alive while its callbacks run, whoever drops the source.
  const auto keep = state_;
  // The list is emptied first, so callbacks may dispose registrations without disturbing the loop.
  // Disposing one at this point no longer stops its callback. An exception from a callback skips
  // the rest.
  for (auto& [id, callback] : std::exchange(keep->callbacks, {})) callback();
}

}  // namespace engine
