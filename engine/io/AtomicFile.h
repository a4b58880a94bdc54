#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that a crash cannot tear: the new contents go to a
// temporary file beside the target, are flushed to disk, and replace the
// target by rename, so a reader sees either the old file or the new one.
class AtomicFile {
 public:
  // Creates missing parent folders. On failure returns false with a reason in
  // `error` and leaves the target as it was.
  static bool Write(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);

  // The whole file, or nothing when it does not exist or cannot be read
  // (`error` then says why; empty when the file is simply absent).
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);

  // The temporary file a write of `path` goes through.
  static std::filesystem::path TempPathFor(const std::filesystem::path& path);

  // Tests: the next write stops dead after `bytes` bytes of the temporary
  // file, as if the process were killed there (no flush, no rename), and
  // reports failure. Cleared by the test reset.
  static void SimulateKillAfterBytes(std::optional<std::size_t> bytes);
};

}  // namespace engine
