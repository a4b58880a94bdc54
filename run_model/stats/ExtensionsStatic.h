#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "run_model/base/EnumNames.h"
#include "run_model/stats/EffectDictionary.h"

// Small helpers every part of the game shares: random picks, random points
// in the arena, number conversions and geometric tests. Random numbers come
// from the engine's shared generator.
class ExtensionsStatic {
 public:
  // An element at a uniform random index. Callers pass a non-empty
  // collection; an empty one logs an error and gives a default value.
  template <class Array>
  static auto GetRandomElementArray(const Array& array) {
    return RandomElement(array);
  }
  template <class List>
  static auto GetRandomElementList(const List& array) {
    return RandomElement(array);
  }

  // A random point at least `edge` units inside the arena's border, except
  // that the range on an axis never shrinks below +-(h/2 + 1), h being the
  // arena's half-extent on that axis.
  static engine::Vector2 GetRandPos(int edge);
  // A random point in the square of side `area` about `base_pos`, the square
  // first moved to lie `edge` units inside the border.
  static engine::Vector2 GetRandPosInArea(engine::Vector2 base_pos, float area, int edge);

  // Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
  static int FloatToInt(float value);
  // 0 for an empty text; otherwise the whole number it holds. Text that is no
  // whole number is logged as an error and throws std::invalid_argument.
  static int StringToInt(std::string_view value);
  // 0 for an empty text; otherwise the number it holds (invariant form).
  // Text that is no number is logged and throws std::invalid_argument.
  static float StringToFloat(std::string_view value);
  // false for an empty text; otherwise "true" or "false" in any letter case.
  // Other text is logged and throws std::invalid_argument.
  static bool StringToBool(std::string_view value);
  // The value of enumeration T named exactly `type`. A name T does not have
  // is logged and gives T's first value.
  template <class T>
  static T ToEnum(std::string_view type) {
    if (auto value = EnumFromName<T>(type)) return *value;
    engine::Log::Error("ExtensionsStatic: \"" + std::string(type) + "\" names no value of this enumeration");
    return T{};
  }

  // True when the point lies outside the main camera's view.
  static bool OutCamera(engine::Vector3 pos);
  static bool VectorsApproxEqual(engine::Vector2 a, engine::Vector2 b, float precision);
  // With `including` min_value <= number <= max_value, else both ends excluded.
  static bool IsBetween(float number, int min_value, int max_value, bool including);
  // -90 < angleZ < 90, both ends excluded.
  static bool IsFacingRight(float angleZ);

  // The typed read of the effect dictionary: the value under `key` as T (the
  // stored object itself for an object kind); a missing key logs the key
  // followed by ":不存在" and gives 0 or null.
  template <class T>
  static EffectRead<T> GetEffect(const EffectDictionary& effects, const std::string& key) {
    return effects.Get<T>(key);
  }
  // The final stat: the run, temporary and linked layers added, no cap applied.
  static float GetStat(const std::string& stat_name);

 private:
  template <class C>
  static auto RandomElement(const C& items) {
    using T = std::remove_cvref_t<decltype(*std::begin(items))>;
    const auto count = static_cast<int>(std::size(items));
    if (count == 0) {
      engine::Log::Error("ExtensionsStatic: random element of an empty collection");
      return T{};
    }
    return T(*(std::begin(items) + engine::Random::Range(0, count)));
  }
};
