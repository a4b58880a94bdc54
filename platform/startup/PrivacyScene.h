#pragma once

#include <string>

#include "engine/core/Component.h"

// The consent scene: asks once for the agreement to the user agreement and
// the privacy policy, and remembers it under the preference "Privary".
class PrivacyScene : public engine::Component {
 public:
  static constexpr const char* ConsentKey = "Privary";
  static constexpr const char* PrivacyPath = "/privacy.html";

  // A player who agreed before passes straight on to the scene of build index 1.
  void Awake() override;

  // Bound to the page's buttons.
  void AgreePrivacy();
  void DisagreePrivacy();
  void AgreementURL();
  void PrivacyURL();

  // The page addresses from the settings; empty without a pages host.
  static std::string AgreementAddress();
  static std::string PrivacyAddress();
};
