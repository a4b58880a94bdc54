#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/task/AsyncOperation.h"

namespace engine {

// One HTTP GET carried out while frames go on: libcurl's multi interface,
// stepped by a frame hook on the main thread (no thread of its own). The
// request checks certificates, follows no redirect and keeps at most
// kMaxBody bytes of body. Plain http is refused unless the host is a
// loopback address (the tests' own servers); any other scheme is refused.
class WebRequest {
 public:
  static constexpr std::size_t kMaxBody = 1024 * 1024;

  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  // A request not yet sent. A timeout of 0 or less waits as long as libcurl does.
  static WebRequest Get(std::string url, float timeoutSeconds = 0.0f);

  WebRequest() = default;

  // Starts the transfer; the operation reports done in the frame the
  // transfer ends. A second call returns the same operation.
  AsyncOperation SendWebRequest();

  const std::string& url() const;
  bool isDone() const;
  Result result() const;
  // The HTTP status of the reply; 0 when none arrived.
  long responseCode() const;
  // The body received; kept with an error status, empty after a failed transfer.
  const std::string& text() const;
  // Empty while the transfer goes on and after a 2xx reply; else why it
  // failed: "curl error N: ...", "HTTP status N", or why it was refused.
  const std::string& error() const;

  // Ends every transfer in flight (tests reset between cases).
  static void AbortAll();
  // Transfers in flight.
  static int activeCount();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
