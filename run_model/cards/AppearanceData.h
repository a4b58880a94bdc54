#pragma once

#include <string>

#include "run_model/data/DataAsset.h"

// One piece of the player's look, shown in one body slot.
class AppearanceData : public DataAsset {
 public:
  int CardNumber = 0;
  std::string Sprite;    // resource path
  std::string Position;  // the body slot
  int DisplayPriority = 0;
  int Depth = 0;  // drawing order

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("CardNumber", &AppearanceData::CardNumber);
    v.Field("Sprite", &AppearanceData::Sprite);
    v.Field("Position", &AppearanceData::Position);
    v.Field("DisplayPriority", &AppearanceData::DisplayPriority);
    v.Field("Depth", &AppearanceData::Depth);
  }
};
