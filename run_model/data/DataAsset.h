#pragma once

#include <string>

// Base of every authored data asset that other assets refer to by id: effects,
// cards, weapon stats, unit stats, monsters, waves, appearance pieces, sets and
// the singleton catalogues. Assets are shared objects: whoever refers to one
// holds a plain pointer to the same object, owned by the loaded catalogue.
class DataAsset {
 public:
  DataAsset() = default;
  DataAsset(const DataAsset&) = default;
  DataAsset& operator=(const DataAsset&) = default;
  virtual ~DataAsset() = default;

  // The asset's id in its data file ("" for an asset written inline).
  std::string name;
};
