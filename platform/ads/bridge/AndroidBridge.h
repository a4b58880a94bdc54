#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The game's side of the Java bridges: class handles by name, their static
// methods, and the current activity. A call answers a value or a failure with
// a message, never an exception. The bridges' callbacks come back by object
// and method name through engine::MessageQueue::Post.
namespace android {

// A Java object handed to a call by reference (the activity).
struct ObjectArg {
  std::string name;
  bool operator==(const ObjectArg&) const = default;
};

// The kinds a call passes or answers, in the variant's order.
enum class Kind { None, Bool, Int, String, StringArray, Object };
using Value = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, ObjectArg>;

Kind KindOf(const Value& value);
const char* KindName(Kind kind);
// For logs and tests: true, 7, "text", ["a", "b"], <activity>.
std::string Describe(const Value& value);

// What a call answers: a value, or a failure with the message and the whole
// description of what went wrong on the Java side.
class Result {
 public:
  static Result Ok(Value value = {});
  static Result Fail(std::string message, std::string fullText = {});

  bool ok() const { return ok_; }
  const Value& value() const { return value_; }
  const std::string& message() const { return message_; }
  // The message when no fuller text was given.
  const std::string& fullText() const { return fullText_.empty() ? message_ : fullText_; }

  // The answer as a kind; false, 0 or "" when it failed or is of another kind.
  bool Bool() const;
  int Int() const;
  std::string String() const;

 private:
  template <class T>
  T As() const {
    const T* v = ok_ ? std::get_if<T>(&value_) : nullptr;
    return v ? *v : T{};
  }

  bool ok_ = true;
  Value value_;
  std::string message_;
  std::string fullText_;
};

// Something calls go to: a class (its static methods) or an object.
class JavaTarget {
 public:
  virtual ~JavaTarget() = default;
  virtual const std::string& name() const = 0;

 protected:
  // Checks the answer's kind (None: any answer, unread); a wrong kind is
  // logged and answered as a failure.
  Result Checked(const std::string& method, const std::vector<Value>& args, Kind answer);
  virtual Result Invoke(const std::string& method, const std::vector<Value>& args) = 0;
};

class JavaClass : public JavaTarget {
 public:
  Result CallStatic(const std::string& method, std::vector<Value> args = {}, Kind answer = Kind::None) {
    return Checked(method, args, answer);
  }
};

class Activity : public JavaTarget {
 public:
  Result Call(const std::string& method, std::vector<Value> args = {}, Kind answer = Kind::None) {
    return Checked(method, args, answer);
  }
  // How the activity travels as an argument.
  ObjectArg AsArg() const { return ObjectArg{name()}; }
};

// A lookup's outcome: a handle, none, or a failure (error set, no handle).
template <class T>
struct Found {
  std::unique_ptr<T> handle;
  bool failed = false;
  std::string error;

  explicit operator bool() const { return handle != nullptr; }
  T* operator->() const { return handle.get(); }
  static Found Fail(std::string message) {
    Found f;
    f.failed = true;
    f.error = std::move(message);
    return f;
  }
};

// Where the lookups go: the desktop's backend, or a test's.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Found<JavaClass> FindClass(const std::string& className) = 0;
  virtual Found<Activity> CurrentActivity() = 0;
};

class AndroidBridge {
 public:
  static Found<JavaClass> FindClass(const std::string& className);
  static Found<Activity> CurrentActivity();
  // Replaces the backend (null: the desktop's again); the test reset puts the
  // desktop's back.
  static void Install(std::unique_ptr<Backend> backend);
  static Backend& backend();
};

// The desktop: an activity that grants every permission and records the
// requests, and only the classes registered here (the stand-in ad network's
// adapters); any other name answers none.
class DesktopBridge : public Backend {
 public:
  using Factory = std::function<std::unique_ptr<JavaClass>()>;
  // Kept across test resets: registrations are made once, with the types.
  static void RegisterClass(const std::string& className, Factory factory);
  // Every "requestPermissions" the desktop activity received, in order.
  static const std::vector<std::vector<std::string>>& PermissionRequests();

  Found<JavaClass> FindClass(const std::string& className) override;
  Found<Activity> CurrentActivity() override;
};

}  // namespace android
