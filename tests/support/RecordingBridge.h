#pragma once
// A scripted Android device for tests: every class is found unless told
// otherwise, every call is recorded with its arguments, and answers come from
// a script (a queue per method, then a standing answer, else "nothing").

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
    standing_[{target, method}] = std::move(result);
  }
  void AnswerOnce(const std::string& target, const std::string& method, android::Result result) {
    queued_[{target, method}].push_back(std::move(result));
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

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<std::string> CallTexts() const {
    std::vector<std::string> out;
    for (const Call& c : calls_) out.push_back(c.Text());
    return out;
  }
  // Calls of one method, in order.
  std::vector<Call> CallsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
      if (c.method == method) out.push_back(c);
    return out;
  }
  void ClearCalls() { calls_.clear(); }
  // Class lookups made so far, by name.
  const std::vector<std::string>& lookups() const { return lookups_; }
  // Handles made and not yet released.
  int liveHandles() const { return live_; }

  android::Found<android::JavaClass> FindClass(const std::string& className) override {
    lookups_.push_back(className);
    android::Found<android::JavaClass> found;
    if (auto it = failing_.find(className); it != failing_.end())
      return android::Found<android::JavaClass>::Fail(it->second);
    if (missing_.count(className)) return found;
    found.handle = std::make_unique<Class>(*this, className);
    return found;
  }

  android::Found<android::Activity> CurrentActivity() override {
    android::Found<android::Activity> found;
    if (activity_ == Lookup::Fail) return android::Found<android::Activity>::Fail(activityError_);
    if (activity_ == Lookup::None) return found;
    found.handle = std::make_unique<FakeActivity>(*this);
    return found;
  }

 private:
  enum class Lookup { Found, None, Fail };

  android::Result Record(const std::string& target, const std::string& method,
                         const std::vector<android::Value>& args) {
    calls_.push_back({target, method, args});
    const std::pair<std::string, std::string> key{target, method};
    if (auto q = queued_.find(key); q != queued_.end() && !q->second.empty()) {
      android::Result r = std::move(q->second.front());
      q->second.pop_front();
      return r;
    }
    if (auto s = standing_.find(key); s != standing_.end()) return s->second;
    return android::Result::Ok();
  }

  class Class : public android::JavaClass {
   public:
    Class(RecordingBridge& owner, std::string name) : owner_(owner), name_(std::move(name)) { ++owner_.live_; }
    ~Class() override { --owner_.live_; }
    const std::string& name() const override { return name_; }

   protected:
    android::Result Invoke(const std::string& method, const std::vector<android::Value>& args) override {
      return owner_.Record(name_, method, args);
    }

   private:
    RecordingBridge& owner_;
    std::string name_;
  };

  class FakeActivity : public android::Activity {
   public:
    explicit FakeActivity(RecordingBridge& owner) : owner_(owner) { ++owner_.live_; }
    ~FakeActivity() override { --owner_.live_; }
    const std::string& name() const override {
      static const std::string kName = "activity";
      return kName;
    }

   protected:
    android::Result Invoke(const std::string& method, const std::vector<android::Value>& args) override {
      return owner_.Record("activity", method, args);
    }

   private:
    RecordingBridge& owner_;
  };

  std::vector<Call> calls_;
  std::vector<std::string> lookups_;
  std::map<std::pair<std::string, std::string>, android::Result> standing_;
  std::map<std::pair<std::string, std::string>, std::deque<android::Result>> queued_;
  std::set<std::string> missing_;
  std::map<std::string, std::string> failing_;
  Lookup activity_ = Lookup::Found;
  std::string activityError_;
  int live_ = 0;
};

}  // namespace test_support
