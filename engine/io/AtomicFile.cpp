/*
 * Replaces files through a temporary neighbour and reads them back whole. Write runs in a fixed
 * order: make the folder, fill the temporary file, flush it, close it, rename it over the target,
 * then flush the folder. A failure before the rename returns early, with the target not yet
 * touched. A one-shot test setting, shared through KillAfter, can cut a write short.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/TestReset.h"

namespace engine {
namespace {
std::optional<std::size_t>& KillAfter() {
  static std::optional<std::size_t> bytes;
  return bytes;
}

// Takes the reason from errno, so callers restore errno if a cleanup call came between. It returns
// false so that they can return its result directly.
bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what) + ": " + std::strerror(errno);
  return false;
}

// write may accept fewer bytes than asked: if 4 of 10 are taken, data moves on by 4 and 6 remain.
// An interrupted call is repeated.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  // Appends to the name, so "a.json" becomes "a.json.tmp" in the same folder; rename cannot cross
  // file systems.
  temp += ".tmp";
  return temp;
}

void AtomicFile::SimulateKillAfterBytes(std::optional<std::size_t> bytes) { KillAfter() = bytes; }

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents, std::string* error) {
  std::error_code ec;
  std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      if (error) *error = "cannot create folder " + folder.string() + ": " + ec.message();
      return false;
    }
  }
  const std::filesystem::path temp = TempPathFor(path);
  // O_TRUNC discards what an earlier interrupted write may have left here.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, "cannot open " + temp.string());

  if (auto kill = KillAfter()) {
    // Cleared before use, so just this one write is cut short.
    KillAfter().reset();
    std::size_t part = *kill < contents.size() ? *kill : contents.size();
    WriteAll(fd, contents.data(), part);
    ::close(fd);
    if (error) *error = "killed while writing " + temp.string();
    return false;
  }

  if (!WriteAll(fd, contents.data(), contents.size())) {
    // close may overwrite errno, which Fail still needs.
    int saved = errno;
    ::close(fd);
    errno = saved;
    return Fail(error, "cannot write " + temp.string());
  }
  // Must precede the rename, or a crash could leave the new name pointing at data that never
  // reached the disk.
  if (::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    errno = saved;
    return Fail(error, "cannot flush " + temp.string());
  }
  if (::close(fd) != 0) return Fail(error, "cannot close " + temp.string());
  if (::rename(temp.c_str(), path.c_str()) != 0) return Fail(error, "cannot replace " + path.string());
  // Make the rename itself durable.
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error) {
  if (error) error->clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets a failure flag on text, not on in, so it comes back as an empty string and
  // not as an error.
  if (in.bad()) {
    if (error) *error = "cannot read " + path.string();
    return std::nullopt;
  }
  return text.str();
}

void RegisterAtomicFileTypes() {
  RegisterReset([] { KillAfter().reset(); });
}

}  // namespace engine
