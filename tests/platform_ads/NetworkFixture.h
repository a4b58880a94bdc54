#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "platform/ads/managers/ADManagers.h"
#include "platform_ads/AdsFixture.h"
#include "support/RecordingBridge.h"

namespace adstest {

// Writes the registry's seven events down as "Show 502 ADVIDEO_SHOW" (the
// message left out when empty); `skip` is the word the skip is written with.
inline void RecordEvents(ADMgr& registry, std::vector<std::string>& out, const char* skip) {
  const std::pair<const char*, ADEvent*> events[] = {
      {"LoadOk", &registry.OnADLoadOk}, {"LoadFail", &registry.OnADLoadFail}, {"Show", &registry.OnADShow},
      {"Close", &registry.OnADClose},   {"Complete", &registry.OnADComplete}, {"Clicked", &registry.OnADClicked},
      {skip, &registry.OnADSkiped}};
  for (const auto& [what, event] : events)
    event->Add([&out, what = std::string(what)](EADSDKType type, const std::string& message) {
      out.push_back(what + " " + std::to_string(static_cast<int>(type)) + (message.empty() ? "" : " " + message));
    });
}

// Managers made from a document over the recording fake, with the
// registry's events written down.
class Network : public Ads {
 protected:
  void SetUp() override {
    Ads::SetUp();
    fake = &test_support::RecordingBridge::Install();
    RecordEvents(*registry, events, "Skiped");
  }

  // Everything afresh, in a development or a release build.
  void Restart(bool development) {
    engine::ResetForTests();
    engine::Application::SetDevelopmentBuild(development);
    events.clear();
    SetUp();
  }

  // The document's one manager, configured, bound and loaded once.
  IADManager* Configure(std::string_view className, std::string_view setters = "{}") {
    registry->InitSDK("{\"" + std::string(className) + "\":" + std::string(setters) + "}");
    return RegisteredAs(className);
  }
  // Several managers, each with an empty entry, from one document.
  void ConfigureAll(std::initializer_list<std::string_view> classNames) {
    std::string document = "{";
    for (std::string_view name : classNames)
      document += (document.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":{}";
    registry->InitSDK(document + "}");
  }
  static IADManager* RegisteredAs(std::string_view className) {
    for (const auto& [type, info] : ADMgr::mAdMgrDic()) {
      engine::Component* c = info.component.get();
      if (c && c->name() == className) return info._adMgr();
    }
    return nullptr;
  }

  // Clears `m_WhenLoadFailIsReload` of the manager, whichever of Ms it is.
  template <class... Ms>
  static void ClearReload(IADManager* m) {
    const bool found =
        ((dynamic_cast<Ms*>(m) ? (dynamic_cast<Ms*>(m)->m_WhenLoadFailIsReload = false, true) : false) || ...);
    EXPECT_TRUE(found);
  }

  // One bridge callback, delivered at once as the engine would between frames.
  static void Callback(std::string_view object, std::string_view method, std::string_view arg = {}) {
    engine::MessageQueue::Post(std::string(object), std::string(method), std::string(arg));
    engine::MessageQueue::Deliver();
  }

  // The fake's calls, then forgotten.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> out = fake->CallTexts();
    fake->ClearCalls();
    return out;
  }
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> out = std::move(events);
    events.clear();
    return out;
  }

  // The log lines at a level, in order.
  static std::vector<std::string> Lines(const engine::LogCapture& log, engine::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
      if (line.level == level) out.push_back(line.text);
    return out;
  }
  static bool AnyLineHas(const engine::LogCapture& log, std::string_view fragment) {
    for (const auto& line : log.Lines())
      if (line.text.find(fragment) != std::string::npos) return true;
    return false;
  }

  test_support::RecordingBridge* fake = nullptr;
  std::vector<std::string> events;
};

}  // namespace adstest
