/*
 * Finds a folder the program reads at run time. The two-argument overload gathers the environment
 * value and the executable's directory, and the four-argument one chooses from those inputs and
 * the file system alone.
 */
#include "engine/io/RuntimeFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/io/Log.h"

namespace engine {

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  // Linux exposes the running binary as this link. The error_code overload reports failure without
  // throwing, and the empty path then makes `exeDir / name` relative to the working directory.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path FindRuntimeFolder(const char* env, std::string_view name) {
  return FindRuntimeFolder(env, std::getenv(env), ExecutableDir(), name);
}

std::filesystem::path FindRuntimeFolder(const char* env, const char* envValue, const std::filesystem::path& exeDir,
                                        std::string_view name) {
  std::error_code ec;
  // An empty value counts as unset.
  if (envValue && *envValue) {
    std::filesystem::path dir = envValue;
    if (!std::filesystem::is_directory(dir, ec))
      Log::Error(std::string(env) + "=" + dir.string() + " is not a folder; the files under it will be missing");
    // Returned even when it is not a folder: a set variable never falls back to `beside`.
    return dir;
  }
  std::filesystem::path beside = exeDir / name;
  if (!std::filesystem::is_directory(beside, ec))
    Log::Error("No " + std::string(name) + " folder: " + std::string(env) + " is not set and " + beside.string() +
               " does not exist");
  return beside;
}

}  // namespace engine
