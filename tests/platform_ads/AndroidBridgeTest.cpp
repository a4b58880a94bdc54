/*
 * Exercises the bridge to Java on two backends: the desktop one, which finds just the classes
 * registered with it, and a recording fake that scripts answers, keeps the text of calls and
 * counts live handles. A lookup gives a handle that tests false both when nothing was found and
 * when the lookup broke down, and `failed` or `error` tells the two apart. A call gives a Result,
 * checked against the kind the caller asked for. Installing a backend replaces the one in use, so
 * the fake has to be installed before the lookups that should reach it.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "platform/ads/bridge/AndroidBridge.h"
#include "support/RecordingBridge.h"

namespace {

using android::AndroidBridge;
using android::Kind;
using android::Result;

// Gives one fixed value for whatever method is called. Invoke isn't told the kind the caller
// wants, so a mismatch has to be noticed by the call wrapped around it.
class Answer : public android::JavaClass {
 public:
  explicit Answer(android::Value v) : value_(std::move(v)) {}
  const std::string& name() const override { return name_; }

 protected:
  Result Invoke(const std::string&, const std::vector<android::Value>&) override { return Result::Ok(value_); }

 private:
  std::string name_ = "com.example.Answer";
  android::Value value_;
};

TEST(AndroidBridge, DesktopFindsOnlyRegisteredClassesAndGrantsEveryPermission) {
  engine::LogCapture log;
  android::DesktopBridge::RegisterClass("com.example.Registered", [] { return std::make_unique<Answer>(true); });
  auto missing = AndroidBridge::FindClass("com.example.Elsewhere");
  EXPECT_FALSE(missing);
  // An unregistered class is an ordinary outcome on the desktop, not an error.
  EXPECT_FALSE(missing.failed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "not on Android: com.example.Elsewhere"));

  auto found = AndroidBridge::FindClass("com.example.Registered");
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->CallStatic("anything", {}, Kind::Bool).Bool());

  auto activity = AndroidBridge::CurrentActivity();
  ASSERT_TRUE(activity);
  // 0 is Android's PERMISSION_GRANTED.
  EXPECT_EQ(activity->Call("checkSelfPermission", {std::string("android.permission.RECORD_AUDIO")}, Kind::Int).Int(),
            0);
  activity->Call("requestPermissions", {std::vector<std::string>{"a", "b"}, 0});
  ASSERT_EQ(android::DesktopBridge::PermissionRequests().size(), 1u);
  EXPECT_EQ(android::DesktopBridge::PermissionRequests()[0], (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(activity->Call("finish").ok());
}

TEST(AndroidBridge, AnswerOfTheWrongKindIsLoggedAndReadAsAFailure) {
  engine::LogCapture log;
  Answer text(std::string("7"));
  Result r = text.CallStatic("getAndroidSDKInt", {}, Kind::Int);
  EXPECT_FALSE(r.ok());
  // A failed Result reads as 0, so the number alone can't tell a failure from a real zero; ok()
  // has to be asked.
  EXPECT_EQ(r.Int(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "getAndroidSDKInt answered string, not int"));
  // Unchecked calls take whatever comes back.
  EXPECT_TRUE(text.CallStatic("getAndroidSDKInt").ok());
}

TEST(AndroidBridge, RecordingFakeRecordsScriptsAndCountsHandles) {
  auto& fake = test_support::RecordingBridge::Install();
  fake.AnswerOnce("com.x.B", "showAd", Result::Ok(true));
  fake.Fail("com.x.B", "loadAd", "boom", "java.lang.RuntimeException: boom");
  {
    // Both handles live until this block ends, which is what takes the count from 2 back to 0
    // below.
    auto cls = AndroidBridge::FindClass("com.x.B");
    auto act = AndroidBridge::CurrentActivity();
    ASSERT_TRUE(cls);
    ASSERT_TRUE(act);
    EXPECT_EQ(fake.liveHandles(), 2);
    cls->CallStatic("bind", {act->AsArg(), std::string("id"), 2});
    EXPECT_TRUE(cls->CallStatic("showAd", {}, Kind::Bool).Bool());
    EXPECT_FALSE(cls->CallStatic("showAd", {}, Kind::Bool).ok());  // the queue is spent: nothing is not a bool
    Result failed = cls->CallStatic("loadAd");
    EXPECT_EQ(failed.message(), "boom");
    EXPECT_EQ(failed.fullText(), "java.lang.RuntimeException: boom");
  }
  EXPECT_EQ(fake.liveHandles(), 0);
  EXPECT_EQ(fake.CallTexts(), (std::vector<std::string>{"com.x.B.bind(<activity>, \"id\", 2)", "com.x.B.showAd()",
                                                        "com.x.B.showAd()", "com.x.B.loadAd()"}));

  fake.SetNoActivity();
  EXPECT_FALSE(AndroidBridge::CurrentActivity());
  fake.FailActivity("no player class");
  auto failedActivity = AndroidBridge::CurrentActivity();
  EXPECT_TRUE(failedActivity.failed);
  EXPECT_EQ(failedActivity.error, "no player class");
  fake.MissingClass("com.x.Gone");
  fake.FailClass("com.x.Broken", "ClassNotFoundException");
  EXPECT_FALSE(AndroidBridge::FindClass("com.x.Gone"));
  EXPECT_EQ(AndroidBridge::FindClass("com.x.Broken").error, "ClassNotFoundException");
}

}  // namespace

TEST(AndroidBridge, AHandleOfTheFakeOutlivesIt) {
  // A kept-alive component's handle is released after the test reset has
  // dropped the backend.
  auto& fake = test_support::RecordingBridge::Install();
  // Unlike AnswerOnce, this answer isn't used up by one call.
  fake.Answer("com.x.B", "getAndroidSDKInt", Result::Ok(29));
  auto kept = AndroidBridge::FindClass("com.x.B");
  // Drops the fake, so `fake` must not be used from here on; `kept` still has to answer 29 and
  // release cleanly.
  AndroidBridge::Install(nullptr);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->CallStatic("getAndroidSDKInt", {}, Kind::Int).Int(), 29);
  kept.handle.reset();
}
