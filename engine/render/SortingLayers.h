#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The ordered sorting layers renderers name (drawn first to last), set from
// the game scene's settings; "Default" alone until then.
class SortingLayers {
 public:
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& Order();
  // Place in the order, or -1 for a name that is not a sorting layer.
  static int IndexOf(std::string_view name);
};

}  // namespace engine
