/*
 * Owns the coroutine frames of all timed sequences and resumes them from two passes in the frame
 * loop. An awaitable records its wait in the promise through BeginWait; a pass compares that
 * record with the clocks and calls Resume for entries that are ready. Bodies may start or stop
 * sequences while running, so entries are addressed by index, stopped ones are only marked dead,
 * and erasing waits until no pass or Start is active. The frame pool that Task allocates from is
 * also here.
 */
#include "engine/task/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct Entry {
  uint64_t id;
  const Component* owner;
  std::string name;
  Task::Handle handle;
  bool dead = false;
  bool running = false;
};
struct State {
  // FindEntry's binary search relies on this order; entries are only appended with a growing id,
  // and erasing keeps their order.
  std::vector<Entry> entries;  // start order (ids increase)
  uint64_t nextId = 1;
  uint64_t stamps = 0;
  int passDepth = 0;
};
State& S() {
  // Never destroyed: objects may still reach it while the process exits.
  static State& state = *new State();
  return state;
}
void ResetScheduler() {
  auto& s = S();
  // A coroutine handle does not own its frame, so dropping the entries alone would leak the
  // frames.
  for (auto& e : s.entries)
    if (e.handle) e.handle.destroy();
  s = State{};
}

Entry* FindEntry(uint64_t id) {
  auto& v = S().entries;
  auto it = std::lower_bound(v.begin(), v.end(), id, [](const Entry& e, uint64_t key) { return e.id < key; });
  return it != v.end() && it->id == id ? &*it : nullptr;
}

void Kill(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  // A running body is ended where it next waits (see Resume).
  if (!e.running && e.handle) {
    e.handle.destroy();
    e.handle = {};
  }
}

// Resumes entry i; its index stays valid while entries are only appended.
void Resume(size_t i) {
  auto& v = S().entries;
  ARENA_ASSERT(i < v.size() && v[i].handle && !v[i].dead && !v[i].running,
               "resuming a sequence that is not waiting (entry " + std::to_string(i) + ")");
  Task::Handle h = v[i].handle;
  v[i].running = true;
  h.resume();
  // Looked up again by index, since a Start inside the body may have reallocated the entries.
  Entry& e = S().entries[i];
  e.running = false;
  // Copied out before destroy, because the promise lives in the coroutine frame.
  std::exception_ptr error = h.promise().error;
  // Task suspends at its end, so a finished frame still exists here and must be destroyed by hand.
  // A dead entry that is not done was stopped while its body ran.
  if (h.done() || e.dead) {
    e.dead = true;
    h.destroy();
    e.handle = {};
  }
  if (error) {
    // Like any engine callback: logged, and only this sequence ends.
    std::string who = e.owner ? e.owner->name() : std::string("?");
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& ex) {
      Log::Error("Exception in timed sequence of '" + who + "': " + ex.what());
    } catch (...) {
      Log::Error("Exception in timed sequence of '" + who + "'");
    }
  }
}

void CompactIfIdle() {
  auto& s = S();
  if (s.passDepth == 0) std::erase_if(s.entries, [](const Entry& e) { return e.dead && !e.running; });
}
}  // namespace

namespace detail {
namespace {
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 16;  // frames up to 1 KiB are kept
struct FreeFrame {
  FreeFrame* next;
};
// Per thread: a frame is freed on the thread that runs it.
thread_local FreeFrame* freeFrames[kFrameClasses] = {};
// Rounds up to 64-byte steps: sizes 1 to 64 give class 0, 65 gives 1, 1024 gives 15, and 1025
// gives 16, which goes to the heap.
std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep - 1; }
}  // namespace

void* TakeFrame(std::size_t size) {
  const std::size_t c = FrameClass(size);
  if (c >= kFrameClasses) return ::operator new(size);
  if (FreeFrame* f = freeFrames[c]) {
    freeFrames[c] = f->next;
    return f;
  }
  // Allocates the full class size, so the block can later serve any frame of its class.
  return ::operator new((c + 1) * kFrameStep);
}

void GiveFrame(void* frame, std::size_t size) noexcept {
  const std::size_t c = FrameClass(size);
  if (!frame) return;
  if (c >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  // The free block itself stores the list link. The size must be the one passed to TakeFrame, as
  // it selects the list.
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = freeFrames[c];
  freeFrames[c] = f;
}

void BeginWait(Task::Handle h, WaitState::Kind kind, double until) {
  WaitState& w = h.promise().wait;
  w.kind = kind;
  w.until = until;
  w.frame = Time::frameCount();
  // Lets a pass tell waits that began before it from those begun while it runs.
  w.stamp = ++S().stamps;
}
double GameClock() { return Time::timeAsDouble(); }
double RealClock() { return Time::realtimeAsDouble(); }
}  // namespace detail

// The body may finish before this returns; the handle is then non-empty but IsRunning is false. An
// empty task gives an empty handle.
Coroutine Scheduler::Start(Component* owner, Task task, std::string name) {
  if (!task) return {};
  auto& s = S();
  uint64_t id = s.nextId++;
  s.entries.push_back({id, owner, std::move(name), task.Release()});
  ++s.passDepth;  // keep indices stable while the body runs
  struct Depth {
    ~Depth() { --S().passDepth; }
  } depth;
  Resume(S().entries.size() - 1);
  return Coroutine{id};
}

void Scheduler::Stop(Coroutine sequence) {
  if (Entry* e = FindEntry(sequence.id)) Kill(*e);
}

void Scheduler::StopNamed(const Component* owner, std::string_view name) {
  for (auto& e : S().entries)
    if (e.owner == owner && !e.dead && e.name == name) Kill(e);
}

void Scheduler::StopAll(const Component* owner) {
  for (auto& e : S().entries)
    if (e.owner == owner && !e.dead) Kill(e);
}

// An id that is 0, stopped or already erased reads as ended, so waiting on it does not block.
bool Scheduler::IsRunning(Coroutine sequence) {
  const Entry* e = FindEntry(sequence.id);
  return e && !e->dead;
}

int Scheduler::runningCount() {
  int n = 0;
  for (auto& e : S().entries)
    if (!e.dead) ++n;
  return n;
}

void Scheduler::ResumeFrameWaits() {
  auto& s = S();
  ++s.passDepth;
  const uint64_t passStamp = s.stamps;
  const uint64_t frame = Time::frameCount();
  const double game = Time::timeAsDouble();
  const double real = Time::realtimeAsDouble();
  constexpr double kSlack = 1e-6;  // float frame times summing to a wait's length
  const size_t count = s.entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = s.entries[i];
    if (e.dead || e.running) continue;
    const WaitState& w = e.handle.promise().wait;
    // A wait begun in this pass or this frame is left for a later frame, so a loop around
    // NextFrame advances once per frame.
    if (w.stamp > passStamp || w.frame >= frame) continue;
    bool ready = false;
    switch (w.kind) {
      case WaitState::Kind::NextFrame: ready = true; break;
      case WaitState::Kind::GameSeconds: ready = game + kSlack >= w.until; break;
      case WaitState::Kind::RealSeconds: ready = real + kSlack >= w.until; break;
      case WaitState::Kind::Operation: ready = w.operation.isDone(); break;
      // Within one pass, a waiter started after the awaited sequence sees it end at once; one
      // started before it resumes a frame later.
      case WaitState::Kind::Sequence: ready = !IsRunning(Coroutine{w.sequence}); break;
      case WaitState::Kind::EndOfFrame:
      case WaitState::Kind::None: break;
    }
    if (ready) {
      Resume(i);
    }
  }
  // Lowered first, as CompactIfIdle does nothing while the depth is above zero.
  --s.passDepth;
  CompactIfIdle();
}

void Scheduler::ResumeEndOfFrameWaits() {
  auto& s = S();
  ++s.passDepth;
  const uint64_t passStamp = s.stamps;
  const size_t count = s.entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = s.entries[i];
    if (e.dead || e.running) continue;
    const WaitState& w = e.handle.promise().wait;
    // No frame check here: a wait begun earlier in this frame ends in it. The stamp check makes a
    // body that waits again stay until the next pass.
    if (w.kind != WaitState::Kind::EndOfFrame || w.stamp > passStamp) continue;
    Resume(i);
  }
  --s.passDepth;
  CompactIfIdle();
}

void RegisterSchedulerTypes() { RegisterReset(ResetScheduler); }

}  // namespace engine
