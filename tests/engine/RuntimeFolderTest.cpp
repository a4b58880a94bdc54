/*
 * Checks how the data folder is chosen: a path from an environment variable comes first, then a
 * folder beside the program. The choice is returned even if it does not exist, together with an
 * error in the log. One test feeds in made-up values, the other looks at the real layout around
 * the test program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/RuntimeFolder.h"
#include "support/Fixtures.h"

namespace {
using engine::FindRuntimeFolder;
using engine::LogCapture;
using engine::LogLevel;
namespace fs = std::filesystem;

TEST(RuntimeFolder, TheVariableWinsElseTheFolderBesideTheProgramAndAMissingOneIsLogged) {
  const fs::path fixtures = TestFixtureDir();
  const fs::path absent = fixtures / "no_such_folder";
  // These strings must outlive the table, which stores their c_str() pointers.
  const std::string present = (fixtures / "resources").string(), missing = absent.string();
  // In the second row the variable names a missing folder although a good one lies beside the
  // program: the variable still wins and the error is logged. An empty variable counts as unset.
  struct Case {
    const char* envValue;
    fs::path exeDir;
    fs::path expected;
    const char* logged;  // null: nothing logged
  } cases[] = {
      {present.c_str(), absent, fixtures / "resources", nullptr},
      {missing.c_str(), fixtures, absent, "ARENA_DATA_DIR="},
      {nullptr, fixtures, fixtures / "resources", nullptr},
      {"", fixtures, fixtures / "resources", nullptr},
      {nullptr, absent, absent / "resources", "No resources folder: ARENA_DATA_DIR is not set and "},
  };
  for (const Case& c : cases) {
    // A null pointer cannot be printed as text, so the unset case gets a label.
    SCOPED_TRACE(c.envValue ? c.envValue : "(unset)");
    LogCapture log;
    // The value is passed in, so the cases do not touch the real environment.
    EXPECT_EQ(FindRuntimeFolder("ARENA_DATA_DIR", c.envValue, c.exeDir, "resources"), c.expected);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected.string()));
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

// The build places the shipped data beside each program; nothing is compiled in.
TEST(RuntimeFolder, TheShippedDataIsFoundBesideTheTestProgram) {
  // The fixtures lie directly beside the test program, so their parent is its folder.
  EXPECT_EQ(engine::ExecutableDir(), fs::path(TestFixtureDir()).parent_path());
  EXPECT_TRUE(fs::is_regular_file(engine::Resources::DefaultRoot() / "Singletons" / "GameData.json"));
}

}  // namespace
