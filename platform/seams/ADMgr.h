#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/config/ClientStaticConfig.h"

// STAND-IN for the ad registry: records the document texts it is handed.
class ADMgr : public engine::Component {
 public:
  // The instance recorded when its component woke, while it lives; else null.
  static ADMgr* Instance();

  struct InitCall {
    std::string text;
    // The configuration record in force when the text arrived.
    ClientStaticConfig configAtCall;
  };
  std::vector<InitCall> initCalls;

  void Awake() override;
  void InitSDK(const std::string& text);
};
