#include <gtest/gtest.h>

#include "engine/core/TestReset.h"
#include "platform/config/Advertisement.h"

TEST(Advertisement, NoAdFlagStartsClearAndIsClearedByTheReset) {
  EXPECT_FALSE(Advertisement::NOAD);
  Advertisement::NOAD = true;
  engine::ResetForTests();
  EXPECT_FALSE(Advertisement::NOAD);
}
