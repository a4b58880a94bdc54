/*
 * Finds the folder on the first call and keeps it, so later changes to ARENA_FIXTURE_DIR go
 * unseen.
 */
#include "support/Fixtures.h"

#include "engine/io/RuntimeFolder.h"

const std::string& TestFixtureDir() {
  static const std::string dir = engine::FindRuntimeFolder("ARENA_FIXTURE_DIR", "fixtures").string();
  return dir;
}
