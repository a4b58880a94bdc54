#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenBody.h"

namespace engine {

// Value arithmetic a property tween needs; specialised where a type lacks the
// plain operators.
template <class T>
struct TweenMath {
  static T Change(const T& from, const T& to) { return to - from; }
  static T At(const T& start, const T& change, float k) { return start + change * k; }
};

// Tweens any value reached through a getter and a setter (a position, a
// volume, an alpha...). The optional liveness check tells whether the object
// behind the getter still exists.
template <class T>
class PropertyTween : public TweenBody {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  using AliveCheck = std::function<bool()>;

  PropertyTween(Getter getter, Setter setter, T end, AliveCheck alive = {})
      : getter_(std::move(getter)), setter_(std::move(setter)), alive_(std::move(alive)), end_(end) {}

  bool Alive() const override { return !alive_ || alive_(); }

  void Capture() override {
    if (!hasStart_) start_ = getter_();
    hasStart_ = true;
    end_ = ResolveEnd(start_, end_);
    change_ = TweenMath<T>::Change(start_, end_);
  }

  void Apply(int cycles, float t) override {
    if (cycles == 0 && t == 0.0f)
      setter_(start_);
    else if (cycles == 0 && t == 1.0f)
      setter_(end_);
    else
      setter_(TweenMath<T>::At(start_, change_, static_cast<float>(cycles) + t));
  }

  bool MakeFrom() override {
    T now = getter_();
    start_ = end_;
    end_ = now;
    hasStart_ = true;
    setter_(start_);
    return true;
  }

  bool MakeFrom(const std::type_info& type, const void* value) override {
    if (type != typeid(T)) return false;
    start_ = *static_cast<const T*>(value);
    hasStart_ = true;
    setter_(start_);
    return true;
  }

 protected:
  // The end value actually reached from `start` (a rotation takes the shortest turn).
  virtual T ResolveEnd(const T& start, const T& end) const {
    (void)start;
    return end;
  }

 private:
  Getter getter_;
  Setter setter_;
  AliveCheck alive_;
  T start_{};
  T end_;
  T change_{};
  bool hasStart_ = false;
};

}  // namespace engine
