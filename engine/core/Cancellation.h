#pragma once
// Cancelling asynchronous work: a CancellationTokenSource hands out tokens;
// whoever started the work registers a callback on its token, and Cancel()
// runs the callbacks once, at once, in the order they were registered. A
// callback registered on a token that is already cancelled runs inside
// Register. A default token is never cancelled.
//
// Work that ends because it was cancelled ends with OperationCanceledError;
// a task that ends so is never reported as an unobserved error.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {

class OperationCanceledError : public std::runtime_error {
 public:
  OperationCanceledError() : std::runtime_error("the operation was cancelled") {}
};

namespace detail {
struct CancelState;
}

// Keeps a registered callback; dropping it (or Dispose) removes the callback
// unless it has run.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  std::weak_ptr<detail::CancelState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;

  bool CanBeCanceled() const { return state_ != nullptr; }
  bool IsCancellationRequested() const;
  // Throws OperationCanceledError once cancelled.
  void ThrowIfCancellationRequested() const;
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const;
  // The first call runs the callbacks; later ones do nothing.
  void Cancel();

 private:
  std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
