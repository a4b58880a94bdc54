#include "platform/ads/network/StandInBridges.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/core/MessageQueue.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "platform/ads/network/DesktopAdNetwork.h"

namespace standin_bridge {

namespace {

using Route = std::function<void(DesktopAdNetwork::Report, const std::string&)>;
// Kept across test resets: declared once, with the types.
std::map<int, Route>& Routes() {
  static std::map<int, Route> routes;
  return routes;
}

std::vector<std::string>& Log() {
  static std::vector<std::string> received;
  return received;
}

void Note(const std::string& className, const std::string& method, const std::vector<android::Value>& args) {
  // A long run keeps only the latest calls.
  if (Log().size() >= 4096) Log().erase(Log().begin());
  std::string text = className + "." + method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + android::Describe(args[i]);
  Log().push_back(text + ")");
}

class StandInClass : public android::JavaClass {
 public:
  StandInClass(std::string name, std::shared_ptr<const std::vector<Method>> methods)
      : name_(std::move(name)), methods_(std::move(methods)) {}
  const std::string& name() const override { return name_; }

 protected:
  // The call is logged before the lookup, so an unknown method shows up in Received too, although
  // it answers Fail. Only the exact name is matched, not the arguments.
  android::Result Invoke(const std::string& method, const std::vector<android::Value>& args) override {
    Note(name_, method, args);
    for (const Method& m : *methods_)
      if (m.name == method) return Run(m, args);
    return android::Result::Fail("no static method " + method + " on " + name_);
  }

 private:
  android::Result Run(const Method& m, const std::vector<android::Value>& args) {
    switch (m.op) {
      case Op::EnableDebug:
      case Op::Bind: return android::Result::Ok();
      case Op::Load:
      case Op::LoadShows: {
        std::string userId;
        // With userIdArg 2 the third argument is read. If only two were passed, or the third is
        // not a string, the user id stays empty and the load still goes ahead.
        if (m.userIdArg >= 0 && m.userIdArg < static_cast<int>(args.size()))
          if (const auto* s = std::get_if<std::string>(&args[m.userIdArg])) userId = *s;
        DesktopAdNetwork::Get()->Load(m.type, m.style, m.op == Op::LoadShows, userId);
        return android::Result::Ok();
      }
      case Op::LoadAndShow: DesktopAdNetwork::Get()->ShowAtOnce(m.type, m.style); return android::Result::Ok();
      case Op::Show: {
        const bool shown = DesktopAdNetwork::Get()->Show(m.type, m.style);
        return m.answersBool ? android::Result::Ok(shown) : android::Result::Ok();
      }
      case Op::Cache: {
        // Existing may give null, which counts as nothing cached.
        const DesktopAdNetwork* network = DesktopAdNetwork::Existing();
        return android::Result::Ok(network && network->HasCached(m.type));
      }
      case Op::Close: DesktopAdNetwork::Get()->Close(m.type); return android::Result::Ok();
    }
    return android::Result::Ok();
  }

  std::string name_;
  std::shared_ptr<const std::vector<Method>> methods_;
};

// The reference points into the receiver, so it is valid only as long as that receiver lives.
const std::string& CallbackFor(const Receiver& c, DesktopAdNetwork::Report report) {
  using R = DesktopAdNetwork::Report;
  switch (report) {
    case R::LoadOk: return c.loadOk;
    case R::LoadFail: return c.loadFail;
    case R::Show: return c.show;
    case R::Complete: return c.complete;
    case R::Skip: return c.skip;
    case R::Close: return c.close;
  }
  return c.close;
}

}  // namespace

void Declare(const std::string& className, std::vector<Method> methods, std::vector<Callbacks> callbacks) {
  // The table is shared because the factory can build several instances, and it must outlive this
  // call.
  auto shared = std::make_shared<const std::vector<Method>>(std::move(methods));
  android::DesktopBridge::RegisterClass(
      className, [className, shared] { return std::make_unique<StandInClass>(className, shared); });
  for (Callbacks& c : callbacks) {
    // The route needs its own copy of c, since the vector ends with this function. Declaring a
    // type again replaces its earlier route.
    Routes()[static_cast<int>(c.type)] = [c](DesktopAdNetwork::Report report, const std::string& message) {
      for (const Receiver& r : c.receivers) {
        if (!engine::Find(r.object)) continue;
        const std::string& callback = CallbackFor(r, report);
        // The search ends at the first existing object even when its callback name is empty; the
        // next receiver does not get the report instead.
        if (!callback.empty()) engine::MessageQueue::Post(r.object, callback, message);
        return;
      }
    };
  }
}

bool Deliver(EADSDKType type, DesktopAdNetwork::Report report, const std::string& message) {
  auto it = Routes().find(static_cast<int>(type));
  if (it == Routes().end()) return false;
  // True means the type has a route, not that a message was posted.
  it->second(report, message);
  return true;
}

const std::vector<std::string>& Received() { return Log(); }

}  // namespace standin_bridge

void RegisterStandInBridgesTypes() {
  DesktopAdNetwork::SetReporter([](EADSDKType type, DesktopAdNetwork::Report report, const std::string& message) {
    standin_bridge::Deliver(type, report, message);
  });
  engine::RegisterReset([] { standin_bridge::Log().clear(); });
}
