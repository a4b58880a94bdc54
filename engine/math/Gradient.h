#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0.0f;  // 0 ... 1
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;  // 0 ... 1
};

enum class GradientMode { Blend, Fixed };

// A colour ramp over 0 ... 1 from colour keys and alpha keys, evaluated
// separately and combined (as particle colours over lifetime use it).
class Gradient {
 public:
  Gradient();  // white, opaque
  // "Gradients/Fire" is <data>/Gradients/Fire.json:
  //   {"mode": "Blend", "colorKeys": [{"color": "#FF8000", "time": 0}],
  //    "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}
  // One shared gradient per path; null after one log line when the file
  // does not load. (Read in engine/io/GradientAsset.cpp.)
  static std::shared_ptr<Gradient> Load(std::string_view path);
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  // Keys are kept sorted by time; an empty list stands for one white / opaque key.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode() const { return mode_; }
  void SetMode(GradientMode mode) { mode_ = mode; }

  // Before the first key and after the last the end keys hold; between keys
  // the colour blends linearly (or, in Fixed mode, takes the next key's).
  Color Evaluate(float time) const;

  friend bool operator==(const Gradient& p, const Gradient& q);

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
