#pragma once

#include <vector>

// The interface sounds by kind.
enum class UISFXType { Click = 0 };

// STAND-IN for the interface sounds: records what was asked for.
class UISFX {
 public:
  static void PlayrAudio(UISFXType type);
  static const std::vector<UISFXType>& Played();
};
