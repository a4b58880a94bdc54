#pragma once

#include <string>

// The test fixtures folder, found like the game's data folder: $ARENA_FIXTURE_DIR
// when set, else fixtures/ beside the test program (the build places it there).
const std::string& TestFixtureDir();
