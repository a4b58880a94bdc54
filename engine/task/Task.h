#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/task/AsyncOperation.h"

namespace engine {

// Handle of a timed sequence started on a component; false when empty.
// Awaiting it inside another sequence waits until that sequence has ended.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Coroutine, Coroutine) = default;
};

// What a suspended sequence waits for. Filled in by the awaitables below and
// read by the scheduler once a frame.
struct WaitState {
  enum class Kind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Operation, Sequence };
  Kind kind = Kind::None;
  double until = 0.0;  // clock value to reach (game or real seconds)
  uint64_t frame = 0;  // frame in which the wait began
  uint64_t stamp = 0;  // order of the wait among all waits
  AsyncOperation operation;
  uint64_t sequence = 0;
};

// A timed sequence: a C++20 coroutine owned by a component (see
// Component::StartCoroutine). The body runs synchronously up to its first
// wait when it is started; the engine resumes it once a frame when its wait is
// over. Write sequences as member functions or free functions taking their
// arguments by value, never as capturing lambdas (the captures would not live
// in the coroutine frame).
namespace detail {
// Coroutine frames by size class; the ones freed are kept for the next of
// their class. Frames too large for a class come from the heap as usual.
void* TakeFrame(std::size_t size);
void GiveFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

class Task {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // Short waits (a flash, a delay) start and end all the time: their
    // frames are kept for reuse instead of going back to the heap.
    static void* operator new(std::size_t size) { return detail::TakeFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::GiveFrame(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
// Records a wait in the suspended sequence's promise (stamps it with the
// current frame and wait order).
void BeginWait(Task::Handle h, WaitState::Kind kind, double until = 0.0);
double GameClock();
double RealClock();
}  // namespace detail

// Resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::BeginWait(h, WaitState::Kind::NextFrame); }
  void await_resume() const noexcept {}
};

// Resume on the first frame by which this many seconds of game time (scaled,
// standing still at time scale 0) have passed.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const {
    detail::BeginWait(h, WaitState::Kind::GameSeconds, detail::GameClock() + seconds);
  }
  void await_resume() const noexcept {}
};

// The same on real time (unscaled, not paused).
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const {
    detail::BeginWait(h, WaitState::Kind::RealSeconds, detail::RealClock() + seconds);
  }
  void await_resume() const noexcept {}
};

// Resume at the end of the current frame, after drawing.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::BeginWait(h, WaitState::Kind::EndOfFrame); }
  void await_resume() const noexcept {}
};

// Resume in the first frame after the operation reports done.
struct WaitUntilDone {
  AsyncOperation operation;
  explicit WaitUntilDone(AsyncOperation op) : operation(std::move(op)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const {
    h.promise().wait.operation = operation;
    detail::BeginWait(h, WaitState::Kind::Operation);
  }
  void await_resume() const noexcept {}
};

// Resume once another sequence (started with StartCoroutine) has ended.
struct WaitForCoroutine {
  Coroutine sequence;
  explicit WaitForCoroutine(Coroutine c) : sequence(c) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const {
    h.promise().wait.sequence = sequence.id;
    detail::BeginWait(h, WaitState::Kind::Sequence);
  }
  void await_resume() const noexcept {}
};

inline WaitUntilDone operator co_await(AsyncOperation op) { return WaitUntilDone(std::move(op)); }
inline WaitForCoroutine operator co_await(Coroutine c) { return WaitForCoroutine(c); }

}  // namespace engine
