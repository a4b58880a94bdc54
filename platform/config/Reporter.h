#pragma once

#include <string>

// The one way the game reports an analytics event: dropped without a trace
// while the host is missing or has not started the service.
class Reporter {
 public:
  static void Event(const std::string& ev);
};
