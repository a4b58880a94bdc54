#pragma once

#include <string>
#include <vector>

// STAND-IN for the analytics reporter: keeps the events in the order sent.
class Reporter {
 public:
  static void Event(const std::string& ev);
  // Every event sent since the process started (emptied between tests).
  static const std::vector<std::string>& SentEvents();
};
