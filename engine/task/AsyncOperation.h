#pragma once

#include <memory>

namespace engine {

// Work the engine carries out while frames go on (a scene unload, later a web
// request). Copies share one state. A default-constructed operation is done.
class AsyncOperation {
 public:
  AsyncOperation() = default;
  static AsyncOperation Pending();
  static AsyncOperation Finished(bool failed = false);

  bool isDone() const { return !state_ || state_->done; }
  bool failed() const { return state_ && state_->failed; }
  float progress() const { return isDone() ? 1.0f : 0.0f; }
  // Called by the module that carries the work out.
  void Complete(bool failed = false) const;

 private:
  struct State {
    bool done = false;
    bool failed = false;
  };
  std::shared_ptr<State> state_;
};

inline AsyncOperation AsyncOperation::Pending() {
  AsyncOperation op;
  op.state_ = std::make_shared<State>();
  return op;
}

inline AsyncOperation AsyncOperation::Finished(bool failed) {
  AsyncOperation op = Pending();
  op.Complete(failed);
  return op;
}

inline void AsyncOperation::Complete(bool failed) const {
  if (!state_) return;
  state_->done = true;
  state_->failed = failed;
}

}  // namespace engine
