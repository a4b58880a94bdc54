#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/Resources.h"
#include "run_model/data/AssetDatabase.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "support/Fixtures.h"

// Tests of cards, the run's cards and the item pools read the small card
// catalogue under tests/fixtures/cards and start from a fresh run.
class CardsCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(TestFixtureDir() + "/cards");
    RunData::Reset(false);
  }

  template <class T>
  static T* Card(const char* id) {
    auto* asset = dynamic_cast<T*>(AssetDatabase::Find(id));
    EXPECT_NE(asset, nullptr) << "fixture asset " << id;
    return asset;
  }

  static int IntAt(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

  // Every integer entry of the effect dictionary.
  static std::map<std::string, int> IntEntries() {
    std::map<std::string, int> out;
    for (const std::string& key : RunData::Effects.Keys())
      if (const int* v = std::get_if<int>(RunData::Effects.Find(key))) out[key] = *v;
    return out;
  }
};
