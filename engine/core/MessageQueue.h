#pragma once

#include <string>
#include <string_view>

namespace engine {

// Messages for the main thread: (object name, method name, one text). Any
// thread may post; the frame loop delivers them between frames, in posting
// order, to the active object of that name through the type registry. An
// unknown object or method is dropped with a log line.
class MessageQueue {
 public:
  static void Post(std::string objectName, std::string methodName, std::string text = {});
  // Frame loop only.
  static void Deliver();
  static int pendingCount();
};

}  // namespace engine
