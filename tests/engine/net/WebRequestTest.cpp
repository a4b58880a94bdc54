#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/time/Engine.h"
#include "support/LoopbackServer.h"

using engine::WebRequest;
using Reply = LoopbackServer::Reply;

namespace {

// Steps frames until the request is done, at most `limit` of real time.
int FramesUntilDone(const WebRequest& request, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  int frames = 0;
  while (!request.isDone() && std::chrono::steady_clock::now() < until) {
    engine::Engine::Step(1.0f / 60.0f);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return frames;
}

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
  EXPECT_EQ(server.connections(), 1);
}

TEST(WebRequestTest, OnlyHttpsOrLoopbackHttpIsFetched) {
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
  WebRequest request = WebRequest::Get("https://127.0.0.1:" + std::to_string(server.port()) + "/doc.json", 0.5f);
  request.SendWebRequest();
  FramesUntilDone(request);
  EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
  EXPECT_NE(request.error().find("curl error"), std::string::npos) << request.error();
  EXPECT_EQ(request.text(), "");
}

TEST(WebRequestTest, AbortEndsTransfersInFlight) {
  LoopbackServer server(Reply::Silence);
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
