#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Resources.h"

namespace test_support {

// Resource paths (no extension) of the files under `folder` ending in
// `extension`, sorted; none when the folder is missing.
inline std::vector<std::string> FilesUnder(const std::string& folder, const std::string& extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  const fs::path root = engine::Resources::root();
  if (!fs::is_directory(root / folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    fs::path relative = fs::relative(entry.path(), root);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace test_support
