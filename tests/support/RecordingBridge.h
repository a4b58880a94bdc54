#pragma once
// A scripted Android device for tests: every class is found unless told
// otherwise, every call is recorded with its arguments, and answers come from
// a script (a queue per method, then a standing answer, else "nothing").
// Handles share the record with the fake, so a kept-alive component's handle
// may outlive it (a new install or the test reset drops the fake).

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/bridge/AndroidBridge.h"

namespace test_support {

class RecordingBridge : public android::Backend {
 public:
  struct Call {
    std::string target;  // the class name, or "activity"
    std::string method;
    std::vector<android::Value> args;
    // "com.x.Bridge.bind(<activity>, \"id\", 2)"
    std::string Text() const {
      std::string out = target + "." + method + "(";
      for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + android::Describe(args[i]);
      return out + ")";
    }
  };

  // Installs a fresh fake as the bridge's backend; it lives until the next
  // install or test reset.
  static RecordingBridge& Install() {
    auto fake = std::make_unique<RecordingBridge>();
    RecordingBridge& ref = *fake;
    android::AndroidBridge::Install(std::move(fake));
    return ref;
  }

  // Scripts, by target ("activity" for the activity) and method.
  void Answer(const std::string& target, const std::string& method, android::Result result) {
    core_->standing[{target, method}] = std::move(result);
  }
  void AnswerOnce(const std::string& target, const std::string& method, android::Result result) {
    core_->queued[{target, method}].push_back(std::move(result));
  }
  void Fail(const std::string& target, const std::string& method, const std::string& message,
            const std::string& fullText = {}) {
    Answer(target, method, android::Result::Fail(message, fullText));
  }

  // Lookups.
  void SetNoActivity() { activity_ = Lookup::None; }
  void FailActivity(std::string message) {
    activity_ = Lookup::Fail;
    activityError_ = std::move(message);
  }
  void MissingClass(const std::string& name) { missing_.insert(name); }
  void FailClass(const std::string& name, std::string message) { failing_[name] = std::move(message); }

  const std::vector<Call>& calls() const { return core_->calls; }
  std::vector<std::string> CallTexts() const {
    std::vector<std::string> out;
    for (const Call& c : core_->calls) out.push_back(c.Text());
    return out;
  }
  // Calls of one method, in order.
  std::vector<Call> CallsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : core_->calls)
      if (c.method == method) out.push_back(c);
    return out;
  }
  void ClearCalls() { core_->calls.clear(); }
  // Class lookups made so far, by name.
  const std::vector<std::string>& lookups() const { return lookups_; }
  // Handles made and not yet released.
  int liveHandles() const { return core_->live; }

  android::Found<android::JavaClass> FindClass(const std::string& className) override {
    lookups_.push_back(className);
    android::Found<android::JavaClass> found;
    if (auto it = failing_.find(className); it != failing_.end())
      return android::Found<android::JavaClass>::Fail(it->second);
    if (missing_.count(className)) return found;
    found.handle = std::make_unique<Handle<android::JavaClass>>(core_, className);
    return found;
  }

  android::Found<android::Activity> CurrentActivity() override {
    android::Found<android::Activity> found;
    if (activity_ == Lookup::Fail) return android::Found<android::Activity>::Fail(activityError_);
    if (activity_ == Lookup::None) return found;
    found.handle = std::make_unique<Handle<android::Activity>>(core_, "activity");
    return found;
  }

 private:
  enum class Lookup { Found, None, Fail };

  // What the fake and its handles share.
  struct Core {
    std::vector<Call> calls;
    std::map<std::pair<std::string, std::string>, android::Result> standing;
    std::map<std::pair<std::string, std::string>, std::deque<android::Result>> queued;
    int live = 0;

    android::Result Record(const std::string& target, const std::string& method,
                           const std::vector<android::Value>& args) {
      calls.push_back({target, method, args});
      const std::pair<std::string, std::string> key{target, method};
      if (auto q = queued.find(key); q != queued.end() && !q->second.empty()) {
        android::Result r = std::move(q->second.front());
        q->second.pop_front();
        return r;
      }
      if (auto s = standing.find(key); s != standing.end()) return s->second;
      return android::Result::Ok();
    }
  };

  // A class or the activity: both record their calls under their name.
  template <class Base>
  class Handle : public Base {
   public:
    Handle(std::shared_ptr<Core> core, std::string name) : core_(std::move(core)), name_(std::move(name)) {
      ++core_->live;
    }
    ~Handle() override { --core_->live; }
    const std::string& name() const override { return name_; }

   protected:
    android::Result Invoke(const std::string& method, const std::vector<android::Value>& args) override {
      return core_->Record(name_, method, args);
    }

   private:
    std::shared_ptr<Core> core_;
    std::string name_;
  };

  std::shared_ptr<Core> core_ = std::make_shared<Core>();
  std::vector<std::string> lookups_;
  std::set<std::string> missing_;
  std::map<std::string, std::string> failing_;
  Lookup activity_ = Lookup::Found;
  std::string activityError_;
};

}  // namespace test_support
