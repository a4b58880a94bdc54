/*
 * Carries HTTP GETs over a single libcurl multi handle held in a function-local static. Get
 * prepares a shared State, and SendWebRequest hands it to Start, which either refuses the address
 * at once or queues the transfer. Poll, run as a frame hook, then steps libcurl and passes each
 * finished transfer to Conclude, which picks the result. Refused, finished and aborted requests
 * all end in Finish, the one place that completes the operation.
 */
#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"

namespace engine {

// Shared by copies of a WebRequest and, while in flight, by the active list. libcurl holds raw
// pointers into it, so it must not move or die before Release.
struct WebRequest::State {
  std::string url;
  float timeoutSeconds = 0.0f;
  AsyncOperation operation;
  bool sent = false;
  Result result = Result::InProgress;
  long code = 0;
  std::string body;
  std::string error;
  bool tooBig = false;
  // Set only from Start until Release; Poll matches finished transfers by it.
  CURL* easy = nullptr;
  char curlError[CURL_ERROR_SIZE] = {};
};

namespace {

struct Transfers {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<WebRequest::State>> active;
  bool hooked = false;
};

Transfers& T() {
  static Transfers transfers;
  return transfers;
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

// Why the address may not be fetched, or empty when it may.
std::string Refusal(const std::string& url) {
  CURLU* parsed = curl_url();
  std::string why;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    why = "not a valid address";
  } else {
    // These stay null if a part can't be read; otherwise libcurl allocates them and curl_free must
    // release them.
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    const std::string s = scheme ? scheme : "";
    const std::string h = host ? host : "";
    if (s == "http") {
      if (!IsLoopbackHost(h)) why = "plain http is allowed only to a loopback host, not \"" + h + "\"";
    } else if (s != "https") {
      why = "only https addresses are fetched, not \"" + s + "\"";
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(parsed);
  return why;
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<WebRequest::State*>(user);
  const size_t n = size * count;
  // Checked before appending, so a body of exactly 1048576 bytes is kept and one byte more ends
  // the transfer.
  if (state->body.size() + n > WebRequest::kMaxBody) {
    state->tooBig = true;
    return 0;  // aborts the transfer
  }
  state->body.append(data, n);
  return n;
}

void Finish(WebRequest::State& state, WebRequest::Result result, std::string error) {
  // Result and error are stored before Complete, so whoever sees the operation done can read both.
  state.result = result;
  state.error = std::move(error);
  if (result == WebRequest::Result::ConnectionError) state.body.clear();
  state.operation.Complete(result != WebRequest::Result::Success);
}

void Release(WebRequest::State& state) {
  if (!state.easy) return;
  // The handle has to leave the multi handle before it is cleaned up.
  curl_multi_remove_handle(T().multi, state.easy);
  curl_easy_cleanup(state.easy);
  state.easy = nullptr;
}

void Conclude(WebRequest::State& state, CURLcode code) {
  // The status must be read before Release frees the easy handle.
  curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &state.code);
  Release(state);
  // Tested ahead of the curl code, because the short return from Receive also shows up there as a
  // plain write error.
  if (state.tooBig) {
    Finish(state, WebRequest::Result::ConnectionError,
           "the body exceeds " + std::to_string(WebRequest::kMaxBody) + " bytes");
  } else if (code != CURLE_OK) {
    std::string message = state.curlError[0] ? state.curlError : curl_easy_strerror(code);
    Finish(state, WebRequest::Result::ConnectionError, "curl error " + std::to_string(code) + ": " + message);
  } else if (state.code < 200 || state.code >= 300) {
    Finish(state, WebRequest::Result::ProtocolError, "HTTP status " + std::to_string(state.code));
  } else {
    Finish(state, WebRequest::Result::Success, "");
  }
}

void Poll() {
  auto& t = T();
  if (t.active.empty()) return;
  int running = 0;
  curl_multi_perform(t.multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(t.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it =
        std::find_if(t.active.begin(), t.active.end(), [&](const auto& s) { return s->easy == message->easy_handle; });
    if (it == t.active.end()) continue;
    // This copy keeps the State alive through Conclude after the list drops its own, even if the
    // caller no longer holds the request.
    std::shared_ptr<WebRequest::State> state = *it;
    t.active.erase(it);
    // The message dies once its handle is removed, so its code is passed by value.
    Conclude(*state, message->data.result);
  }
}

void Start(const std::shared_ptr<WebRequest::State>& state) {
  auto& t = T();
  // A refused request never enters the active list; its operation is already done when
  // SendWebRequest returns.
  if (const std::string why = Refusal(state->url); !why.empty()) {
    Finish(*state, WebRequest::Result::ConnectionError, "refused " + state->url + ": " + why);
    return;
  }
  if (!t.multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    t.multi = curl_multi_init();
  }
  if (!t.hooked) {
    t.hooked = true;
    AddFrameHook(FramePhase::Input, [](const FrameTimes&) { Poll(); });
  }
  CURL* easy = curl_easy_init();
  state->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, state->url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect target would bypass Refusal, so a 302 ends as ProtocolError with "HTTP status 302".
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Stops a reply whose announced length is too large; Receive counts the bytes when no length is
  // given.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebRequest::kMaxBody));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->curlError);
  if (state->url.starts_with("http://")) curl_easy_setopt(easy, CURLOPT_PROXY, "");  // loopback never via a proxy
  if (state->timeoutSeconds > 0.0f)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(state->timeoutSeconds * 1000.0f));
  curl_multi_add_handle(t.multi, easy);
  t.active.push_back(state);
  int running = 0;
  // Gets the transfer going in this frame; even if it ends here, only Poll reports it.
  curl_multi_perform(t.multi, &running);
}

const std::string& Empty() {
  // The accessors return references, so a request without state needs a string that outlives the
  // call.
  static const std::string empty;
  return empty;
}

}  // namespace

WebRequest WebRequest::Get(std::string url, float timeoutSeconds) {
  WebRequest request;
  request.state_ = std::make_shared<State>();
  request.state_->url = std::move(url);
  request.state_->timeoutSeconds = timeoutSeconds;
  request.state_->operation = AsyncOperation::Pending();
  return request;
}

AsyncOperation WebRequest::SendWebRequest() {
  if (!state_) return AsyncOperation::Finished(true);
  if (!state_->sent) {
    // A request is sent at most once, even after it has failed; a retry needs a new Get.
    state_->sent = true;
    Start(state_);
  }
  return state_->operation;
}

const std::string& WebRequest::url() const { return state_ ? state_->url : Empty(); }
bool WebRequest::isDone() const { return !state_ || state_->operation.isDone(); }
WebRequest::Result WebRequest::result() const { return state_ ? state_->result : Result::ConnectionError; }
long WebRequest::responseCode() const { return state_ ? state_->code : 0; }
const std::string& WebRequest::text() const { return state_ ? state_->body : Empty(); }
const std::string& WebRequest::error() const { return state_ ? state_->error : Empty(); }

void WebRequest::AbortAll() {
  auto& t = T();
  std::vector<std::shared_ptr<State>> active;
  // Emptying the list first leaves Poll and activeCount nothing of the aborted transfers.
  active.swap(t.active);
  for (const auto& state : active) {
    Release(*state);
    Finish(*state, Result::ConnectionError, "aborted");
  }
}

int WebRequest::activeCount() { return static_cast<int>(T().active.size()); }

void RegisterWebRequestTypes() {
  RegisterReset([] { WebRequest::AbortAll(); });
}

}  // namespace engine
