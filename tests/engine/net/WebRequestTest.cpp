/*
 * Sends real requests to small servers on the loopback address and checks how each ends: result,
 * status, error text and the body kept. SendWebRequest only starts a transfer, and stepping the
 * engine carries it on, so the tests step frames until the request is done. Addresses that may not
 * be fetched fail at once, without any frame. The last test runs an https server of its own to
 * show that a self-signed certificate is turned down.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/time/Engine.h"
#include "support/LoopbackServer.h"

// POSIX leaves it to the program to declare this. It is handed to posix_spawnp so that the child
// gets the same environment.
extern char** environ;

using engine::WebRequest;
using Reply = LoopbackServer::Reply;

namespace {

// Steps frames until the request is done, at most `limit` of real time.
int FramesUntilDone(const WebRequest& request, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  // The limit is in real time, on a clock that is never set back, because the server and curl's
  // timeouts run in real time and not by the frame step.
  const auto until = std::chrono::steady_clock::now() + limit;
  int frames = 0;
  while (!request.isDone() && std::chrono::steady_clock::now() < until) {
    engine::Engine::Step(1.0f / 60.0f);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Running out of time returns as well, so callers still have to check how the request ended.
  return frames;
}

// One server behaviour and everything a finished request should report about it.
struct Case {
  const char* name;
  Reply reply;
  WebRequest::Result result;
  long status;
  const char* errorPart;  // in error(); "" when none is expected
  const char* text;       // the body kept
};

}  // namespace

TEST(WebRequestTest, RepliesEndAsTheyShould) {
  // The status shows how far a reply got: silence leaves 0, while a slow or broken body follows a
  // 200 that had already arrived. Curl's 28 is a timeout, 18 a body cut short and 63 a size over
  // the limit. A failed transfer keeps no partial text, but a complete error page such as the 500
  // keeps its body. Without an announced size the limit can only be noticed while reading, hence
  // the different message.
  const Case cases[] = {
      {"silence", Reply::Silence, WebRequest::Result::ConnectionError, 0, "curl error 28", ""},
      {"a byte a second", Reply::ByteASecond, WebRequest::Result::ConnectionError, 200, "curl error 28", ""},
      {"500", Reply::Status500, WebRequest::Result::ProtocolError, 500, "HTTP status 500", "oops."},
      {"html", Reply::Html, WebRequest::Result::Success, 200, "", "<html><body>maintenance</body></html>"},
      {"empty", Reply::Empty, WebRequest::Result::Success, 200, "", ""},
      {"array", Reply::JsonArray, WebRequest::Result::Success, 200, "", "[]"},
      {"close mid-body", Reply::CloseMidBody, WebRequest::Result::ConnectionError, 200, "curl error 18", ""},
      {"3 MB with its size", Reply::ThreeMegabytes, WebRequest::Result::ConnectionError, 200, "curl error 63", ""},
      {"3 MB without a size", Reply::ThreeMegabytesNoSize, WebRequest::Result::ConnectionError, 200,
       "exceeds 1048576 bytes", ""},
      {"redirect not followed", Reply::Redirect, WebRequest::Result::ProtocolError, 302, "HTTP status 302", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(c.reply);
    WebRequest request = WebRequest::Get(server.Url(), 0.5f);
    engine::AsyncOperation operation = request.SendWebRequest();
    // Even a fast server cannot finish the request here, as no frame has run yet.
    EXPECT_FALSE(operation.isDone());
    FramesUntilDone(request);
    ASSERT_TRUE(operation.isDone());
    EXPECT_EQ(request.result(), c.result);
    EXPECT_EQ(operation.failed(), c.result != WebRequest::Result::Success);
    EXPECT_EQ(request.responseCode(), c.status);
    if (*c.errorPart)
      EXPECT_NE(request.error().find(c.errorPart), std::string::npos) << request.error();
    else
      EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), c.text);
    // A finished request must leave the list of active transfers, however it ended.
    EXPECT_EQ(WebRequest::activeCount(), 0);
  }
}

TEST(WebRequestTest, AValidDocumentArrivesWhileFramesGoOn) {
  const std::string document = R"({"EnableStartShopAD":true,"ShopBuyAssetCount":3})";
  LoopbackServer server(Reply::Body, document);
  WebRequest request = WebRequest::Get(server.Url(), 0.5f);
  request.SendWebRequest();
  // The frame loop is never blocked: the first frames run before the reply is read.
  const int frames = FramesUntilDone(request);
  EXPECT_GE(frames, 1);
  EXPECT_EQ(request.result(), WebRequest::Result::Success);
  EXPECT_EQ(request.responseCode(), 200);
  EXPECT_EQ(request.text(), document);
  // Sending again does not fetch again.
  request.SendWebRequest();
  FramesUntilDone(request);
  // One connection in all means that the second send was answered from the finished request.
  EXPECT_EQ(server.connections(), 1);
}

TEST(WebRequestTest, OnlyHttpsOrLoopbackHttpIsFetched) {
  // The second host merely begins with the loopback address, so the whole host name has to be
  // compared. The ftp case shows that a loopback host does not excuse another scheme.
  const struct {
    const char* url;
    const char* errorPart;
  } refused[] = {
      {"http://example.com/doc.json", "plain http is allowed only to a loopback host"},
      {"http://127.0.0.1.example.com/doc.json", "plain http is allowed only to a loopback host"},
      {"ftp://127.0.0.1/doc.json", "only https addresses are fetched"},
      {"file:///etc/hostname", "only https addresses are fetched"},
      {"not an address", "refused"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.url);
    WebRequest request = WebRequest::Get(c.url, 0.5f);
    engine::AsyncOperation operation = request.SendWebRequest();
    // Refused at once, without a transfer.
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
    EXPECT_NE(request.error().find(c.errorPart), std::string::npos) << request.error();
    EXPECT_EQ(WebRequest::activeCount(), 0);
  }
}

TEST(WebRequestTest, HttpsToAServerWithoutTlsFails) {
  LoopbackServer server(Reply::Body, "{}");
  // The port is real but the server answers in plain http, so the TLS handshake fails and its "{}"
  // must never show up as text.
  WebRequest request = WebRequest::Get("https://127.0.0.1:" + std::to_string(server.port()) + "/doc.json", 0.5f);
  request.SendWebRequest();
  FramesUntilDone(request);
  EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
  EXPECT_NE(request.error().find("curl error"), std::string::npos) << request.error();
  EXPECT_EQ(request.text(), "");
}

TEST(WebRequestTest, AbortEndsTransfersInFlight) {
  LoopbackServer server(Reply::Silence);
  // Five seconds is far longer than the test needs, so the transfer ends by the abort and not by
  // its timeout.
  WebRequest request = WebRequest::Get(server.Url(), 5.0f);
  engine::AsyncOperation operation = request.SendWebRequest();
  engine::Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(WebRequest::activeCount(), 1);
  WebRequest::AbortAll();
  EXPECT_TRUE(operation.isDone());
  EXPECT_TRUE(operation.failed());
  EXPECT_EQ(request.error(), "aborted");
  EXPECT_EQ(WebRequest::activeCount(), 0);
}

namespace {

// An https server with a self-signed certificate (openssl s_server), on
// 127.0.0.1, for as long as the object lives.
class SelfSignedServer {
 public:
  // Makes a key and certificate, picks a port, starts the server and waits until it accepts
  // connections. Nothing is thrown when openssl is missing or fails: listening_ just stays false,
  // and callers must ask ready() first.
  SelfSignedServer() {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's files.
    dir_ = fs::temp_directory_path() / ("arena_tls_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -keyout '" +
        (dir_ / "key.pem").string() + "' -out '" + (dir_ / "cert.pem").string() + "' >/dev/null 2>&1";
    // Leaving here keeps pid_ at 0, so the destructor has only the directory to remove.
    if (std::system(make.c_str()) != 0) return;
    // A free ephemeral port: bound once, then handed to the server.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, which makes bind choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    // This writes the chosen port back into address, which the connect loop below uses again.
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // The port has to be given up before openssl can bind it.
    close(probe);
    std::vector<std::string> args = {"openssl", "s_server",
                                     "-quiet",  "-www",
                                     "-accept", "127.0.0.1:" + std::to_string(port_),
                                     "-cert",   (dir_ / "cert.pem").string(),
                                     "-key",    (dir_ / "key.pem").string()};
    // The pointers lead into the strings of args, which must therefore stay alive and unchanged
    // until the spawn. The list has to end with a null.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // posix_spawnp returns an error number on failure, and pid_ goes back to 0 to mean that there
    // is no child.
    if (posix_spawnp(&pid_, "openssl", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    // Listening within two seconds, or not at all.
    for (int i = 0; i < 200 && pid_ && !listening_; ++i) {
      // Each attempt takes a new socket, since one whose connect failed cannot be relied on for
      // another try.
      const int s = socket(AF_INET, SOCK_STREAM, 0);
      listening_ = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(s);
      if (!listening_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~SelfSignedServer() {
    // The check matters: kill with pid 0 would signal the test's whole process group. Waiting
    // afterwards reaps the child and makes sure it has ended before its files are removed.
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(dir_);
  }
  bool ready() const { return listening_; }
  int port() const { return port_; }

 private:
  std::filesystem::path dir_;
  pid_t pid_ = 0;
  int port_ = 0;
  bool listening_ = false;
};

}  // namespace

TEST(WebRequestTest, AnUntrustedCertificateIsRefused) {
  SelfSignedServer server;
  // A machine without a working openssl skips the test instead of failing it.
  if (!server.ready()) GTEST_SKIP() << "openssl could not serve a test certificate";
  WebRequest request = WebRequest::Get("https://127.0.0.1:" + std::to_string(server.port()) + "/", 2.0f);
  request.SendWebRequest();
  FramesUntilDone(request);
  // Without the check the server's page would arrive with status 200.
  EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
  // The handshake is broken off before any http is exchanged, so there is no status. Curl's error
  // 60 says that the certificate could not be verified, which tells this case from a mere failure
  // to connect.
  EXPECT_EQ(request.responseCode(), 0);
  EXPECT_NE(request.error().find("curl error 60"), std::string::npos) << request.error();
}
