#include <gtest/gtest.h>

#include "engine/core/TestReset.h"
// The layer under test's registration (see tests/CMakeLists.txt).
#include ARENA_TEST_REGISTER_HEADER

namespace {
// Every test starts from a clean engine: no statics leak from one test into the next.
class ResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { engine::ResetForTests(); }
  void OnTestEnd(const ::testing::TestInfo&) override { engine::ResetForTests(); }
};
}  // namespace

int main(int argc, char** argv) {
  ARENA_TEST_REGISTER();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
  return RUN_ALL_TESTS();
}
