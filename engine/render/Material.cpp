#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {
template <class V>
auto Find(std::vector<std::pair<std::string, V>>& table, std::string_view key) {
  return std::find_if(table.begin(), table.end(), [key](const auto& e) { return e.first == key; });
}
template <class V>
auto Find(const std::vector<std::pair<std::string, V>>& table, std::string_view key) {
  return std::find_if(table.begin(), table.end(), [key](const auto& e) { return e.first == key; });
}
template <class V>
void Put(std::vector<std::pair<std::string, V>>& table, std::string_view key, V value) {
  auto it = Find(table, key);
  if (it != table.end())
    it->second = std::move(value);
  else
    table.emplace_back(std::string(key), std::move(value));
}
const std::shared_ptr<Texture> kNoTexture;
}  // namespace

void Material::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }

float Material::GetFloat(std::string_view property) const {
  auto it = Find(floats_, property);
  return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetColor(std::string_view property, Color value) { Put(colors_, property, value); }

Color Material::GetColor(std::string_view property) const {
  auto it = Find(colors_, property);
  return it != colors_.end() ? it->second : Color::clear();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  Put(textures_, property, std::move(texture));
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
  auto it = Find(textures_, property);
  return it != textures_.end() ? it->second : kNoTexture;
}

bool Material::HasFloat(std::string_view property) const { return Find(floats_, property) != floats_.end(); }
bool Material::HasColor(std::string_view property) const { return Find(colors_, property) != colors_.end(); }
bool Material::HasTexture(std::string_view property) const { return Find(textures_, property) != textures_.end(); }

}  // namespace engine
