/*
 * Gates the start of the game on a stored consent flag. Awake moves on to scene 1 when the flag is
 * already 1, agreeing stores the flag and loads the same scene, and disagreeing quits. The two
 * page buttons each build an https address from the settings and pass it to one shared helper that
 * opens it.
 */
#include "platform/startup/PrivacyScene.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "platform/config/Settings.h"

namespace {
void Open(const std::string& address, const char* page) {
  // The address builders return an empty string when the host setting is empty, so that case ends
  // in a warning instead of a URL without a host.
  if (address.empty()) {
    engine::Log::Warning(std::string("PrivacyScene: no pages.host setting; the ") + page + " page cannot be opened");
    return;
  }
  engine::Application::OpenURL(address);
}
}  // namespace

void PrivacyScene::Awake() {
  // An unset key reads as 0, so a first start stays on this page.
  if (engine::PlayerPrefs::GetInt(ConsentKey, 0) == 1) engine::SceneManager::LoadScene(1);
}

void PrivacyScene::AgreePrivacy() {
  engine::PlayerPrefs::SetInt(ConsentKey, 1);
  engine::SceneManager::LoadScene(1);
}

void PrivacyScene::DisagreePrivacy() { engine::Application::Quit(); }

void PrivacyScene::AgreementURL() { Open(AgreementAddress(), "agreement"); }

void PrivacyScene::PrivacyURL() { Open(PrivacyAddress(), "privacy"); }

std::string PrivacyScene::AgreementAddress() {
  return Settings::PagesHost().empty() ? std::string() : "https://" + Settings::PagesHost() + Settings::AgreementPath();
}

std::string PrivacyScene::PrivacyAddress() {
  return Settings::PagesHost().empty() ? std::string() : "https://" + Settings::PagesHost() + PrivacyPath;
}

void RegisterPrivacySceneTypes() {
  ARENA_REGISTER_TYPE(PrivacyScene, ARENA_METHOD(AgreePrivacy), ARENA_METHOD(DisagreePrivacy),
                      ARENA_METHOD(AgreementURL), ARENA_METHOD(PrivacyURL));
}
