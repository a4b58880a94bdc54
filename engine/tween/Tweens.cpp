#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/TestReset.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

struct Pool {
  std::vector<std::unique_ptr<TweenState>> slots;  // a slot keeps its address while reused
  std::vector<uint32_t> free;
  std::vector<uint32_t> active;   // stepped this frame, in creation order
  std::vector<uint32_t> pending;  // created while stepping: first step next frame
  bool stepping = false;
  bool anyKilled = false;  // slots to free at the end of the next step
};

// Serials are never reused, not even across test resets, so a stale handle
// can never reach a later tween in the same slot.
uint64_t g_nextSerial = 1;

Pool& State() {
  static Pool pool;
  return pool;
}

void MarkKilled(TweenState& s) {
  s.killed = true;
  State().anyKilled = true;
}

// Runs a callback held by the state; the callback may replace itself or kill
// its own tween without pulling the function out from under its own call.
void Invoke(std::function<void()>& slot) {
  if (!slot) return;
  std::function<void()> callback = std::move(slot);
  slot = nullptr;
  callback();
  if (!slot) slot = std::move(callback);
}

void ApplyLeg(TweenState& s, int64_t leg, float legT) {
  switch (s.loopType) {
    case LoopType::Restart: s.body->Apply(0, EaseValue(s.ease, legT)); break;
    case LoopType::Yoyo: s.body->Apply(0, EaseValue(s.ease, leg % 2 == 1 ? 1.0f - legT : legT)); break;
    case LoopType::Incremental: s.body->Apply(static_cast<int>(leg), EaseValue(s.ease, legT)); break;
  }
}

int64_t LastLeg(const TweenState& s) {
  if (s.loops > 0) return s.loops - 1;
  if (s.duration <= 0.0f) return 0;
  return static_cast<int64_t>(std::floor(s.elapsed / s.duration));
}

// Writes the value reached at `elapsed`; true when that is the end.
bool Render(TweenState& s) {
  const double d = s.duration;
  if (d <= 0.0 || (s.loops > 0 && s.elapsed >= d * s.loops)) {
    ApplyLeg(s, LastLeg(s), 1.0f);
    return true;
  }
  const double legs = s.elapsed / d;
  const auto leg = static_cast<int64_t>(std::floor(legs));
  float legT = static_cast<float>(legs - static_cast<double>(leg));
  legT = std::clamp(legT, 0.0f, 1.0f);
  ApplyLeg(s, leg, legT);
  return false;
}

void Finish(TweenState& s) {
  s.complete = true;
  Invoke(s.onComplete);
  if (s.autoKill && s.complete) MarkKilled(s);
}

}  // namespace

Tween Tweens::Play(std::unique_ptr<TweenBody> body, float duration, const void* target) {
  // Every tween maker hands over the value it tweens.
  ARENA_ASSERT(body, "Tween: no value to tween");
  if (!body) return {};
  Pool& pool = State();
  uint32_t index;
  if (!pool.free.empty()) {
    index = pool.free.back();
    pool.free.pop_back();
  } else {
    index = static_cast<uint32_t>(pool.slots.size());
    pool.slots.push_back(std::make_unique<TweenState>());
  }
  TweenState& s = *pool.slots[index];
  s = TweenState{};
  s.serial = g_nextSerial++;
  s.body = std::move(body);
  s.offset = s.body->IsOffset();
  s.duration = duration > 0.0f ? duration : 0.0f;  // also catches NaN
  s.target = target;
  (pool.stepping ? pool.pending : pool.active).push_back(index);
  return Tween(index, s.serial);
}

TweenState* Tweens::Find(const Tween& handle) {
  if (handle.serial_ == 0) return nullptr;
  Pool& pool = State();
  if (handle.index_ >= pool.slots.size()) return nullptr;
  TweenState& s = *pool.slots[handle.index_];
  if (s.serial != handle.serial_ || s.killed) return nullptr;
  return &s;
}

void Tweens::StartState(TweenState& s) {
  s.started = true;
  Invoke(s.onStart);
  if (s.killed) return;
  if (!s.body->Alive()) {
    MarkKilled(s);
    return;
  }
  s.body->Capture();
}

void Tweens::CompleteState(TweenState& s) {
  if (s.killed || s.complete) return;
  if (!s.body->Alive()) {
    MarkKilled(s);
    return;
  }
  if (!s.started) {
    s.delayLeft = 0.0f;
    StartState(s);
    if (s.killed) return;
  }
  ApplyLeg(s, LastLeg(s), 1.0f);
  Finish(s);
}

void Tweens::RestartState(TweenState& s) {
  if (s.killed || !s.started) return;
  s.complete = false;
  s.elapsed = 0.0;
  s.delayLeft = s.delay;
  if (s.body->Alive()) Render(s);
}

void Tweens::KillState(TweenState& s, bool complete) {
  if (s.killed) return;
  if (complete) CompleteState(s);
  MarkKilled(s);
}

int Tweens::Kill(const void* target, bool complete) {
  if (target == nullptr) return 0;
  Pool& pool = State();
  int count = 0;
  // Only tweens that exist now: completion callbacks may start new ones on the same target.
  for (std::vector<uint32_t>* list : {&pool.active, &pool.pending}) {
    const size_t n = list->size();
    for (size_t i = 0; i < n; ++i) {
      TweenState& s = *pool.slots[(*list)[i]];
      if (s.killed || s.target != target) continue;
      if (!s.body->Alive()) {  // a destroyed object's, at a reused address: not this target's
        MarkKilled(s);
        continue;
      }
      KillState(s, complete);
      ++count;
    }
  }
  return count;
}

int Tweens::KillAll(bool complete) {
  Pool& pool = State();
  int count = 0;
  for (std::vector<uint32_t>* list : {&pool.active, &pool.pending}) {
    const size_t n = list->size();
    for (size_t i = 0; i < n; ++i) {
      TweenState& s = *pool.slots[(*list)[i]];
      if (s.killed) continue;
      KillState(s, complete);
      ++count;
    }
  }
  return count;
}

int Tweens::ActiveCount(const void* target) {
  Pool& pool = State();
  int count = 0;
  for (const std::vector<uint32_t>* list : {&pool.active, &pool.pending})
    for (uint32_t index : *list) {
      const TweenState& s = *pool.slots[index];
      if (!s.killed && s.target == target && s.body->Alive()) ++count;
    }
  return count;
}

int Tweens::ActiveCount() {
  Pool& pool = State();
  int count = 0;
  for (const std::vector<uint32_t>* list : {&pool.active, &pool.pending})
    for (uint32_t index : *list) {
      const TweenState& s = *pool.slots[index];
      if (!s.killed && s.body->Alive()) ++count;
    }
  return count;
}

void Tweens::StepState(TweenState& s, const FrameTimes& times) {
  if (!s.body->Alive()) {  // target destroyed: dropped without callbacks
    MarkKilled(s);
    return;
  }
  float dt = s.realTime ? times.unscaledDeltaTime : times.deltaTime;
  if (!(dt > 0.0f)) return;  // time scale 0: game-time tweens stand still
  if (s.delayLeft > 0.0f) {
    s.delayLeft -= dt;
    if (s.delayLeft > 0.0f) return;
    dt = -s.delayLeft;  // what is left of the frame after the delay
    s.delayLeft = 0.0f;
  }
  if (!s.started) {
    StartState(s);
    if (s.killed) return;
  }
  s.elapsed += dt;
  if (Render(s)) Finish(s);
}

void Tweens::Step(const FrameTimes& times) {
  Pool& pool = State();
  if (pool.stepping) return;
  pool.stepping = true;
  // Plain tweens first, then offsets (shakes) on top of what they wrote.
  const size_t n = pool.active.size();
  for (bool offsets : {false, true})
    for (size_t i = 0; i < n; ++i) {
      TweenState& s = *pool.slots[pool.active[i]];
      if (!s.killed && !s.complete && s.offset == offsets) StepState(s, times);
    }
  pool.stepping = false;

  // Let the new tweens in, then free the slots of killed ones.
  pool.active.insert(pool.active.end(), pool.pending.begin(), pool.pending.end());
  pool.pending.clear();
  if (pool.anyKilled) {
    pool.anyKilled = false;
    std::erase_if(pool.active, [&pool](uint32_t index) {
      TweenState& s = *pool.slots[index];
      if (!s.killed) return false;
      s.body.reset();
      s.onStart = nullptr;
      s.onComplete = nullptr;
      pool.free.push_back(index);
      return true;
    });
  }
}

void RegisterTweensTypes() {
  // Registered when the program starts, never from inside a running frame hook
  // (a first tween may well be made from one).
  AddFrameHook(FramePhase::Tweens, [](const FrameTimes& times) { Tweens::Step(times); });
  RegisterReset([] {
    Pool& pool = State();
    pool.slots.clear();
    pool.free.clear();
    pool.active.clear();
    pool.pending.clear();
    pool.stepping = false;
    pool.anyKilled = false;
  });
}

}  // namespace engine
