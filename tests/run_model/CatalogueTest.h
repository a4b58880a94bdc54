#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Resources.h"
#include "support/Fixtures.h"

// Tests that start runs read the small fixture catalogue, never the shipped data.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::SetRoot(TestFixtureDir() + "/run_model/catalogue"); }
};
