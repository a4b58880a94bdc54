/*
 * Chooses the configuration source, loads its text, applies it and moves on to the menu. Start
 * must set URL before it launches the Configure coroutine, which reads it to pick the web request
 * or the shipped file. Both paths hand a text they obtained to Apply, which validates it before
 * the registry or the record sees it.
 */
#include "platform/startup/FirstScene.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Settings.h"
#include "platform/ads/registry/ADMgr.h"

namespace {
bool IsLoopback(const std::string& host) {
  const std::string name = host.substr(0, host.find(':'));
  return name == "localhost" || name.starts_with("127.");
}
}  // namespace

std::string FirstScene::DocumentUrl() {
  const std::string& host = Settings::ConfigHost();
  if (host.empty()) return "";
  return (IsLoopback(host) ? "http://" : "https://") + host + DocumentPath;
}

void FirstScene::Start() {
  engine::Application::SetTargetFrameRate(60);
  URL = DocumentUrl();
  StartCoroutine(Configure());
}

bool FirstScene::Apply(const std::string& text, const std::string& source) {
  std::string fault;
  try {
    const nlohmann::json doc = nlohmann::json::parse(text);
    // Valid JSON can still be the wrong shape: [1] parses, and the fault then reads "not a JSON
    // object but array". Malformed or empty text throws in parse instead and takes its fault from
    // the exception.
    if (!doc.is_object()) fault = std::string("not a JSON object but ") + doc.type_name();
  } catch (const nlohmann::json::exception& e) {
    fault = e.what();
  }
  if (!fault.empty()) {
    engine::Log::Error("FirstScene: " + source + ": " + fault + "; the configuration keeps its defaults");
    return false;
  }
  // The registry reads the text before the record changes.
  if (ADMgr* registry = ADMgr::Instance())
    registry->InitSDK(text);
  else
    engine::Log::Error("FirstScene: no ad registry in the scenes; its managers are not configured");
  // Replaces the whole record at once, and only with a text already shown to be a JSON object.
  ClientStaticConfig::Instance = ClientStaticConfig::FromJson(text);
  return true;
}

engine::Task FirstScene::Configure() {
  if (URL.empty()) {
    // The wait keeps the shipped copy from being applied within the Start call.
    co_await engine::NextFrame();
    std::shared_ptr<const std::string> text = engine::Resources::LoadText(ShippedDocument);
    if (text)
      Apply(*text, ShippedDocument);
    else
      engine::Log::Error(std::string("FirstScene: ") + ShippedDocument +
                         " is missing; the configuration keeps its defaults");
  } else {
    engine::WebRequest request = engine::WebRequest::Get(URL, Settings::ConfigTimeoutSeconds());
    co_await request.SendWebRequest();
    if (request.result() == engine::WebRequest::Result::Success)
      Apply(request.text(), URL);
    else
      engine::Log::Error("FirstScene: " + URL + ": " + request.error() + "; the configuration keeps its defaults");
  }
  engine::SceneManager::LoadScene("Menu");
}

void RegisterFirstSceneTypes() { ARENA_REGISTER_TYPE(FirstScene); }
