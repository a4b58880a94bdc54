#include <gtest/gtest.h>

#include "engine/core/TestReset.h"

namespace {
// Every test starts from a clean engine: no statics leak from one test into the next.
class ResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { engine::ResetForTests(); }
  void OnTestEnd(const ::testing::TestInfo&) override { engine::ResetForTests(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
  return RUN_ALL_TESTS();
}
