// The saved settings' XML text under the preference "save", read as the save manager loads it.
#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "run_model/save/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  engine::PlayerPrefs::SetString("save", fuzz::AsText(data, size));
  SaveManager* save = engine::GameObject::Create("Save")->AddComponent<SaveManager>();
  (void)SaveManager::Deserialize(SaveManager::Serialize(save->state));
  return 0;
}
