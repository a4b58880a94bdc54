#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"

namespace engine {

// What an armature reports to its listeners: "complete" when an animation has
// finished all its plays (name = the animation's name), "frameEvent" when the
// playhead enters a frame carrying an authored event (name = the event's name).
struct ArmatureEvent {
  static constexpr const char* kComplete = "complete";
  static constexpr const char* kFrameEvent = "frameEvent";

  std::string type;
  // The armature data's own strings (kept alive for the call), so raising an
  // event copies no names.
  const std::string& animationName;
  const std::string& name;
};

// Plays the named flipbook animations of one armature. Advanced with scaled
// game time by its component (or directly in tests); a listener may start
// another animation from inside its call, which ends the old one at once.
class ArmatureAnimation {
 public:
  using Listener = std::function<void(const ArmatureEvent&)>;

  void SetData(std::shared_ptr<const ArmatureData> data, std::string ownerName = {});
  const std::shared_ptr<const ArmatureData>& data() const { return data_; }
  // The name log lines give for this armature.
  void SetOwnerName(std::string ownerName) { ownerName_ = std::move(ownerName); }

  // Starts `name` from its first frame. playTimes: -1 uses the animation's own
  // count, 0 loops forever, n plays n times. An unknown name is logged and
  // leaves the current animation playing; returns false then.
  bool Play(const std::string& name, int playTimes = -1);
  // Holds the current frame; no further events.
  void Stop();

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // The name of the last animation started, even after it completed.
  const std::string& lastAnimationName() const { return lastAnimationName_; }
  bool isPlaying() const { return playing_; }
  bool isCompleted() const { return completed_; }
  int currentPlayTimes() const { return playsDone_; }
  int currentFrameIndex() const { return frame_; }
  // Seconds into the current play.
  float currentTime() const { return local_; }
  // The picture of the frame shown (held after the animation ends), or null.
  std::shared_ptr<Sprite> currentSprite() const;

  // `type` is ArmatureEvent::kComplete or kFrameEvent. Returns a token.
  int AddEventListener(const std::string& type, Listener listener);
  void RemoveEventListener(int token);
  void RemoveAllEventListeners();

  // `deltaTime` is scaled game time; the animation's own time scale applies
  // on top. Nothing moves at a scale of 0 (or below).
  void AdvanceTime(float deltaTime);

 private:
  struct Entry {
    int token;
    std::string type;
    Listener listener;
  };
  void Dispatch(const ArmatureEvent& event);

  std::shared_ptr<const ArmatureData> data_;
  std::string ownerName_;
  const ArmatureAnimationData* current_ = nullptr;
  std::string lastAnimationName_;
  float timeScale_ = 1.0f;
  int plays_ = 1;
  int playsDone_ = 0;
  int frame_ = 0;
  float frameStart_ = 0.0f;
  float local_ = 0.0f;
  bool entered_ = false;
  bool playing_ = false;
  bool completed_ = false;
  unsigned playId_ = 0;

  std::vector<Entry> listeners_;
  int nextToken_ = 1;
  int dispatching_ = 0;
};

}  // namespace engine
