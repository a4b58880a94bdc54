/*
 * Gives each fuzz input a reset engine and an empty data folder, and cuts one input into several
 * files. BeginInput has to come before WriteFile, because it sets the scratch path that writes are
 * joined to. The folder carries the process id, so processes running side by side do not share
 * one.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "combat/RegisterCombatTypes.h"
#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace fuzz {
namespace {

std::filesystem::path& Scratch() {
  static std::filesystem::path dir;
  return dir;
}

void InitOnce() {
  static bool done = [] {
    // Combat's registration takes in every layer below it.
    RegisterCombatTypes();
    // Readers log every fault they meet; FUZZ_LOG=1 shows them.
    const char* show = std::getenv("FUZZ_LOG");
    if (!show || std::string_view(show) != "1") engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
    // Every input writes and removes files: a memory-backed folder keeps that
    // from being most of the time (TMPDIR, when set, wins).
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (std::getenv("TMPDIR") || !std::filesystem::is_directory(base, ec))
      base = std::filesystem::temp_directory_path(ec);
    // temp_directory_path sets ec afresh, so an error from looking for /dev/shm does not by itself
    // lead here.
    if (ec) base = "/tmp";
    Scratch() = base / ("arena-fuzz-" + std::to_string(::getpid()));
    // Scratch() was first called above, so its static path is destroyed only after this handler
    // has run.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Scratch(), ignored);
    });
    return true;
  }();
  (void)done;
}

}  // namespace

std::filesystem::path BeginInput() {
  InitOnce();
  engine::ResetForTests();
  std::error_code ec;
  std::filesystem::remove_all(Scratch(), ec);
  std::filesystem::create_directories(Scratch(), ec);
  engine::Resources::SetRoot(Scratch());
  return Scratch();
}

void WriteFile(const std::filesystem::path& relative, std::string_view data) {
  std::filesystem::path file = Scratch() / relative;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string_view> SplitParts(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == "----") {
      // For "a\n----\nb" the separator starts at 2, giving "a\n" with its newline kept; start
      // moves to 7 and the last part is "b".
      parts.push_back(text.substr(start, at - start));
      start = end + 1;
    }
    at = end + 1;
  }
  // A closing "----" without a newline puts start one past the size, where substr would throw.
  // This push also means there is at least one part, so callers may use parts[0].
  parts.push_back(start <= text.size() ? text.substr(start) : std::string_view());
  return parts;
}

}  // namespace fuzz
