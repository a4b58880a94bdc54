// The ad registry's reading of the configuration document: the managers it
// makes, their setters and their first loads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "platform/ads/registry/ADMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  engine::PlayerPrefs::SetInt("Privary", 1);
  ADMgr* registry = engine::GameObject::Create("Registry")->AddComponent<ADMgr>();
  registry->InitSDK(std::string(fuzz::AsText(data, size)));
  return 0;
}
