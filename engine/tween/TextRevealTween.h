#pragma once

#include <functional>
#include <string>

#include "engine/tween/RichTextReveal.h"
#include "engine/tween/TweenBody.h"

namespace engine {

// The typewriter: writes a growing prefix of a text (rich-text tags kept
// whole) through a setter, only when one more character shows.
class TextRevealTween : public TweenBody {
 public:
  using Setter = std::function<void(const std::string&)>;
  using AliveCheck = std::function<bool()>;

  TextRevealTween(Setter setter, std::string text, bool richText, AliveCheck alive = {})
      : setter_(std::move(setter)), alive_(std::move(alive)), reveal_(std::move(text), richText) {}

  bool Alive() const override { return !alive_ || alive_(); }
  void Capture() override {}
  void Apply(int cycles, float t) override;

 private:
  Setter setter_;
  AliveCheck alive_;
  RichTextReveal reveal_;
  std::string shown_;
  int shownCount_ = -1;
};

}  // namespace engine
