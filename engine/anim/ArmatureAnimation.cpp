/*
 * Keeps a playhead over one animation of shared armature data and tells listeners what it passes.
 * Play picks the animation and rewinds, AdvanceTime walks the frames, and Dispatch calls the
 * listeners in the order they were added. Listeners may call back into the same object: playId_
 * shows AdvanceTime that the animation was replaced under it, and dispatching_ delays erasing
 * entries while calls are running.
 */
#include "engine/anim/ArmatureAnimation.h"

#include <algorithm>

#include "engine/io/Log.h"

namespace engine {

void ArmatureAnimation::SetData(std::shared_ptr<const ArmatureData> data, std::string ownerName) {
  data_ = std::move(data);
  ownerName_ = std::move(ownerName);
  current_ = nullptr;
  playing_ = false;
  completed_ = false;
  lastAnimationName_.clear();
  // An AdvanceTime still on the stack sees the new id and returns before touching frames of the
  // old data. Listeners and the time scale carry over.
  ++playId_;
}

bool ArmatureAnimation::Play(const std::string& name, int playTimes) {
  const ArmatureAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
  if (!animation) {
    Log::Warning("Armature \"" + ownerName_ + "\" has no animation \"" + name + "\"");
    return false;
  }
  current_ = animation;
  lastAnimationName_ = name;
  plays_ = playTimes < 0 ? animation->playTimes : playTimes;
  // An animation without length cannot loop; it plays through once.
  if (animation->Duration() <= 0.0f && plays_ == 0) plays_ = 1;
  playsDone_ = 0;
  frame_ = 0;
  frameStart_ = 0.0f;
  local_ = 0.0f;
  entered_ = false;
  playing_ = true;
  completed_ = false;
  ++playId_;
  return true;
}

std::shared_ptr<Sprite> ArmatureAnimation::currentSprite() const {
  if (!current_ || frame_ < 0 || frame_ >= static_cast<int>(current_->frames.size())) return nullptr;
  return current_->frames[static_cast<size_t>(frame_)].sprite;
}

void ArmatureAnimation::Stop() { playing_ = false; }

int ArmatureAnimation::AddEventListener(const std::string& type, Listener listener) {
  int token = nextToken_++;
  listeners_.push_back({token, type, std::move(listener)});
  return token;
}

void ArmatureAnimation::RemoveEventListener(int token) {
  // Real tokens start at 1, so 0 marks a removed entry. It stays in place during a dispatch to
  // keep the indices valid, and the outermost Dispatch erases it.
  for (auto& entry : listeners_)
    if (entry.token == token) entry.token = 0;
  if (dispatching_ == 0) std::erase_if(listeners_, [](const Entry& e) { return e.token == 0; });
}

void ArmatureAnimation::RemoveAllEventListeners() {
  for (auto& entry : listeners_) entry.token = 0;
  if (dispatching_ == 0) listeners_.clear();
}

void ArmatureAnimation::Dispatch(const ArmatureEvent& event) {
  // The event's names live in the data; a listener may replace the data.
  const std::shared_ptr<const ArmatureData> keep = data_;
  ++dispatching_;
  // Listeners added during the dispatch hear the next event, not this one.
  size_t count = listeners_.size();
  // Walks by index because a listener that adds another may reallocate the vector.
  for (size_t i = 0; i < count; ++i) {
    if (listeners_[i].token == 0 || listeners_[i].type != event.type) continue;
    Listener listener = listeners_[i].listener;  // survives its own removal
    listener(event);
  }
  if (--dispatching_ == 0) std::erase_if(listeners_, [](const Entry& e) { return e.token == 0; });
}

void ArmatureAnimation::AdvanceTime(float deltaTime) {
  if (!playing_ || !current_ || current_->frames.empty()) {
    if (playing_ && current_ && current_->frames.empty() && timeScale_ * deltaTime > 0.0f) {
      // Nothing to show: such an animation completes at once.
      playing_ = false;
      completed_ = true;
      Dispatch({ArmatureEvent::kComplete, current_->name, current_->name});
    }
    return;
  }
  float remaining = deltaTime * timeScale_;
  // Written as a negation so that NaN is turned away too.
  if (!(remaining > 0.0f)) return;
  const unsigned id = playId_;
  const ArmatureAnimationData* animation = current_;
  const auto& frames = animation->frames;
  // One call may cross several frames. With frames of 0.1 and 0.2 s and 0.25 s to spend, the first
  // takes 0.1 and the second starts with 0.15 left, so local_ ends at 0.25.
  while (true) {
    if (!entered_) {
      // Set before dispatching, so the frame's events are not raised again on the next call.
      entered_ = true;
      for (const auto& name : frames[frame_].events) {
        Dispatch({ArmatureEvent::kFrameEvent, animation->name, name});
        if (playId_ != id || !playing_) return;  // a listener started or stopped an animation
      }
    }
    float duration = std::max(0.0f, frames[frame_].duration);
    float need = frameStart_ + duration - local_;
    // Time that exactly fills the frame moves on, and the next frame's events fire in this same
    // call.
    if (remaining < need) {
      local_ += remaining;
      return;
    }
    remaining -= need;
    local_ = frameStart_ + duration;
    entered_ = false;
    if (++frame_ < static_cast<int>(frames.size())) {
      frameStart_ = local_;
      continue;
    }
    ++playsDone_;
    if (plays_ > 0 && playsDone_ >= plays_) {
      // frame_ has run past the end; the last index keeps its picture showing. All state is
      // settled before the dispatch, so a listener can call Play without having its new animation
      // overwritten.
      frame_ = static_cast<int>(frames.size()) - 1;
      entered_ = true;
      playing_ = false;
      completed_ = true;
      Dispatch({ArmatureEvent::kComplete, animation->name, animation->name});
      return;
    }
    frame_ = 0;
    frameStart_ = 0.0f;
    local_ = 0.0f;
  }
}

}  // namespace engine
