#pragma once
// What the per-network manager tests share: a registry whose seven events
// are written down as "Show 401 ADVIDEO_SHOW", the recording bridge, and
// callbacks posted by name and delivered by one frame; or, on the desktop,
// the network's own bridge classes and its ad page.

#include <deque>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/MessageQueue.h"
#include "engine/io/Log.h"
#include "platform/ads/bridge/AndroidBridge.h"
#include "platform/ads/managers/ADManagers.h"
#include "platform/ads/network/DesktopAdNetwork.h"
#include "platform_ads/AdsFixture.h"
#include "platform_ads/NetworkFixture.h"
#include "support/RecordingBridge.h"

namespace adstest {

// One callback and what it must do: the events raised (in order), the whole
// debug line of a development build ("" for none), and the completed flag
// after it.
struct CallbackCase {
  const char* callback;
  std::string argument;
  std::vector<std::string> events;
  std::string devLog;
  bool completedAfter = false;
};

class Bridged : public Ads {
 protected:
  void SetUp() override {
    Ads::SetUp();
    fake = &test_support::RecordingBridge::Install();
    RecordEvents(*registry, raised, "Skip");
  }

  // A manager made on an object of its name, configured and bound as the
  // registry would (without registering it, so no reload follows an event).
  template <class M>
  M& Made(const std::string& appKey = "app", const std::string& posId = "pos") {
    M* m = engine::GameObject::Create(M::kClassName)->template AddComponent<M>();
    m->SetAPPKEY(appKey);
    m->SetPOSID(posId);
    m->InitSDK();
    fake->ClearCalls();
    return *m;
  }

  // A fresh registry, listener and fake for the next table of a test.
  void ResetForTable() {
    engine::ResetForTests();
    raised.clear();
    SetUp();
  }

  // Posts the bridge's call of a callback and delivers it.
  void Callback(const std::string& object, const std::string& method, const std::string& argument = {}) {
    engine::MessageQueue::Post(object, method, argument);
    Step(kFrame);
  }

  static bool HasLine(const engine::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
      if (line.text == text) return true;
    return false;
  }

  // Runs every case on the manager, in development and release builds: the
  // events, the debug line and the flag. Without a registry no event rises
  // and the line is still written.
  template <class M>
  void CheckCallbacks(M& m, const std::vector<CallbackCase>& cases) {
    for (bool withRegistry : {true, false}) {
      if (!withRegistry) engine::Destroy(registry->gameObject());
      Step(kFrame);
      for (bool development : {true, false})
        for (const CallbackCase& c : cases) {
          SCOPED_TRACE(std::string(c.callback) + (development ? " dev" : " release") +
                       (withRegistry ? "" : " no registry"));
          m.m_IsDebug = development;
          m.m_IsCompleted = false;
          raised.clear();
          engine::LogCapture log;
          Callback(M::kClassName, c.callback, c.argument);
          EXPECT_EQ(raised, withRegistry ? c.events : std::vector<std::string>{});
          if (!c.devLog.empty()) {
            EXPECT_EQ(HasLine(log, c.devLog), development);
          }
          if (!development) {
            for (const auto& line : log.Lines()) {
              EXPECT_EQ(line.text.find("from android/ios, "), std::string::npos);
            }
          }
          EXPECT_EQ(m.m_IsCompleted, c.completedAfter);
        }
    }
  }

  test_support::RecordingBridge* fake = nullptr;
  std::vector<std::string> raised;
};

// The desktop's own bridge classes, answering through the desktop network:
// no recording fake.
class OnDesktop : public Bridged {
 protected:
  void SetUp() override {
    Bridged::SetUp();
    android::AndroidBridge::Install(nullptr);
    fake = nullptr;
  }

  // Steps frames while the network's ad page is up, pressing its close
  // button as soon as it takes a press (at most 300 frames).
  void CloseAdPage() {
    for (int i = 0; i < 300 && DesktopAdNetwork::Existing()->page(); ++i) {
      if (DesktopAdNetwork::Existing()->canClose()) DesktopAdNetwork::Existing()->PressClose();
      Step(kFrame);
    }
  }
};

}  // namespace adstest
