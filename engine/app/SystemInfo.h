#pragma once

#include <string>

namespace engine {

// Facts about the device the game runs on.
class SystemInfo {
 public:
  // This installation's own identifier: 32 lower-case hexadecimal digits drawn
  // once from the system's entropy (never from the game's seeded generator),
  // so seeded runs stay repeatable and two installs never share one. With the
  // file store it is kept in "device_id" beside the preferences file and read
  // back at later starts; with the memory store it lasts until the test reset.
  // A kept file that does not hold such an id is logged and replaced.
  static const std::string& deviceUniqueIdentifier();
};

}  // namespace engine
