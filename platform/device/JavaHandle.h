#pragma once

#include <memory>
#include <utility>

#include "platform/ads/bridge/AndroidBridge.h"

// A component's handle of a Java class. Copying a component (templates,
// instantiation) copies no handle: the copy binds its own when it wakes.
class JavaHandle {
 public:
  JavaHandle() = default;
  JavaHandle(const JavaHandle&) {}
  JavaHandle& operator=(const JavaHandle&) { return *this; }

  void Reset(std::unique_ptr<android::JavaClass> handle = nullptr) { handle_ = std::move(handle); }
  android::JavaClass* get() const { return handle_.get(); }
  android::JavaClass* operator->() const { return handle_.get(); }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  std::unique_ptr<android::JavaClass> handle_;
};
