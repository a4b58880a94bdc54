// Replays files through a fuzz target without libFuzzer:
//   fuzz_replay TARGET FILE_OR_FOLDER...
// feeds every file named, and every file inside each folder named, once. A crash or a sanitizer
// report fails the run, which is how a kept regression input fails the tests;
// so does an input that takes longer than REPLAY_SECONDS (default 20) alone.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "fuzz/ReplayTargets.h"

namespace {

// The input being fed, for the hang message (written from the signal handler).
char current[4096];

void OnHang(int) {
  const char prefix[] = "replay: input took too long: ";
  (void)!::write(2, prefix, sizeof prefix - 1);
  (void)!::write(2, current, std::strlen(current));
  (void)!::write(2, "\n", 1);
  std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  const char* limit = std::getenv("REPLAY_SECONDS");
  const unsigned seconds = limit ? static_cast<unsigned>(std::strtoul(limit, nullptr, 10)) : 20u;
  std::signal(SIGALRM, OnHang);
  const ReplayTarget* target = nullptr;
  for (const ReplayTarget& t : ReplayTargets()) {
    if (argc > 1 && std::strcmp(argv[1], t.name) == 0) target = &t;
  }
  if (target == nullptr) {
    std::fprintf(stderr, "usage: fuzz_replay TARGET FILE_OR_FOLDER...; targets:");
    for (const ReplayTarget& t : ReplayTargets()) std::fprintf(stderr, " %s", t.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (int i = 2; i < argc; ++i) {
    std::filesystem::path arg = argv[i];
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(arg, ec)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    } else if (std::filesystem::is_regular_file(arg, ec)) {
      files.push_back(arg);
    } else {
      std::fprintf(stderr, "replay: no such file or folder: %s\n", argv[i]);
      return 2;
    }
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::snprintf(current, sizeof current, "%s", file.c_str());
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::alarm(seconds);
    target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ::alarm(0);
  }
  std::printf("replay: %s: %zu inputs, no crash\n", target->name, files.size());
  return files.empty() ? 1 : 0;
}
