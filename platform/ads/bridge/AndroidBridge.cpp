/*
 * Carries calls from the game to Java classes and the activity through one replaceable backend.
 * AndroidBridge forwards each lookup to the current backend, and the handle it returns sends its
 * calls through JavaTarget::Checked, which compares the answer's kind with the one expected. The
 * desktop backend makes its classes from registered factories and supplies an activity that
 * answers two permission methods. Backend, factories and recorded requests are shared by the whole
 * process.
 */
#include "platform/ads/bridge/AndroidBridge.h"

#include <map>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"

namespace android {

// The cast works only while Kind and the variant list their alternatives in the same order: a
// std::string has index 3, which is Kind::String. A new alternative must go into both at the same
// place.
Kind KindOf(const Value& value) { return static_cast<Kind>(value.index()); }

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::None: return "nothing";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::String: return "string";
    case Kind::StringArray: return "string array";
    case Kind::Object: return "object";
  }
  // Reached only by a value cast from outside the enumeration.
  return "?";
}

std::string Describe(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const std::vector<std::string>& list) const {
      std::string out = "[";
      for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", \"" : "\"") + list[i] + "\"";
      return out + "]";
    }
    std::string operator()(const ObjectArg& o) const { return "<" + o.name + ">"; }
  };
  return std::visit(Visitor{}, value);
}

Result Result::Ok(Value value) {
  Result r;
  r.value_ = std::move(value);
  return r;
}

Result Result::Fail(std::string message, std::string fullText) {
  Result r;
  r.ok_ = false;
  r.message_ = std::move(message);
  r.fullText_ = std::move(fullText);
  return r;
}

bool Result::Bool() const { return As<bool>(); }
int Result::Int() const { return As<int>(); }
std::string Result::String() const { return As<std::string>(); }

// A failure from Invoke passes through unlogged, leaving the report to the caller; only a kind
// mismatch is logged here. With Bool expected, an int answer of 1 is not converted but becomes the
// failure "answered int, not bool".
Result JavaTarget::Checked(const std::string& method, const std::vector<Value>& args, Kind answer) {
  Result r = Invoke(method, args);
  if (!r.ok() || answer == Kind::None || KindOf(r.value()) == answer) return r;
  const std::string what =
      name() + "." + method + " answered " + KindName(KindOf(r.value())) + ", not " + KindName(answer);
  engine::Log::Error("[AndroidBridge] " + what);
  return Result::Fail(what);
}

namespace {

std::map<std::string, DesktopBridge::Factory>& Factories() {
  static std::map<std::string, DesktopBridge::Factory> factories;
  return factories;
}

std::vector<std::vector<std::string>>& Requests() {
  static std::vector<std::vector<std::string>> requests;
  return requests;
}

std::unique_ptr<Backend>& Current() {
  static std::unique_ptr<Backend> current;
  return current;
}

class DesktopActivity : public Activity {
 public:
  const std::string& name() const override {
    static const std::string kName = "activity";
    return kName;
  }

 protected:
  Result Invoke(const std::string& method, const std::vector<Value>& args) override {
    if (method == "checkSelfPermission") return Result::Ok(0);  // granted
    if (method == "requestPermissions") {
      // A call without a string array as its first argument is still recorded, as an empty list,
      // so the number of entries matches the number of requests.
      const auto* list = args.empty() ? nullptr : std::get_if<std::vector<std::string>>(&args[0]);
      Requests().push_back(list ? *list : std::vector<std::string>{});
      return Result::Ok();
    }
    return Result::Fail("no method " + method + " on the desktop activity");
  }
};

}  // namespace

Found<JavaClass> AndroidBridge::FindClass(const std::string& className) { return backend().FindClass(className); }

Found<Activity> AndroidBridge::CurrentActivity() { return backend().CurrentActivity(); }

void AndroidBridge::Install(std::unique_ptr<Backend> backend) { Current() = std::move(backend); }

Backend& AndroidBridge::backend() {
  // Made on first use and again after a null Install or a test reset. The returned reference lasts
  // only until the backend is next replaced.
  if (!Current()) Current() = std::make_unique<DesktopBridge>();
  return *Current();
}

void DesktopBridge::RegisterClass(const std::string& className, Factory factory) {
  // Registering a name again replaces its earlier factory.
  Factories()[className] = std::move(factory);
}

const std::vector<std::vector<std::string>>& DesktopBridge::PermissionRequests() { return Requests(); }

Found<JavaClass> DesktopBridge::FindClass(const std::string& className) {
  Found<JavaClass> found;
  auto it = Factories().find(className);
  if (it == Factories().end()) {
    engine::Log::Info("not on Android: " + className);
    // An unknown name is neither a handle nor a failure, so a caller can tell "not here" from
    // "went wrong".
    return found;
  }
  // The factory runs for each lookup, and the caller owns what it returns.
  found.handle = it->second();
  return found;
}

Found<Activity> DesktopBridge::CurrentActivity() {
  Found<Activity> found;
  found.handle = std::make_unique<DesktopActivity>();
  return found;
}

}  // namespace android

// The reset drops the backend and the recorded requests but leaves the factories, since the
// registration lists run only once and would not restore them.
void RegisterAndroidBridgeTypes() {
  engine::RegisterReset([] {
    android::Current().reset();
    android::Requests().clear();
  });
}
