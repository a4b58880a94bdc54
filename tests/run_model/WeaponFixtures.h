#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Resources.h"
#include "engine/text/Localization.h"
#include "run_model/data/AssetDatabase.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"

// The weapon fixtures: a fresh run dictionary, the weapon texts and the stats
// and effects of tests/fixtures/weapons/Weapons.json, found by id.
class WeaponFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Localization::LoadFile(TestFixtureDir() + "/weapons/Texts.tsv"));
    engine::Resources::SetRoot(TestFixtureDir() + "/weapons");
    ASSERT_NE(AssetDatabase::LoadRoot("Weapons", "WeaponStats"), nullptr);
    RunData::InitEffect();
  }

  template <class T>
  static T* Asset(const std::string& id) {
    auto* asset = dynamic_cast<T*>(AssetDatabase::Find(id));
    EXPECT_NE(asset, nullptr) << id;
    return asset;
  }

  static void SetStat(const std::string& key, int value) { RunData::Effects.SetInt(key, value); }
};
