/*
 * Keeps a material's floats, colours and textures in name/value lists and builds shared materials
 * from JSON documents. Every setter goes through Put and every lookup through Find, so a name
 * occurs at most once in its list. Load hands ReadMaterial to the resource layer; ReadMaterial
 * takes the document section by section with ReadSection and fills the material through the same
 * public setters. An entry of the wrong type is reported and left out, while the rest of the
 * document still counts.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/AssetFields.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// A linear search, so each get or set costs time in proportion to the entries in that one list.
template <class V>
auto Find(std::vector<std::pair<std::string, V>>& table, std::string_view key) {
  return std::find_if(table.begin(), table.end(), [key](const auto& e) { return e.first == key; });
}
template <class V>
auto Find(const std::vector<std::pair<std::string, V>>& table, std::string_view key) {
  return std::find_if(table.begin(), table.end(), [key](const auto& e) { return e.first == key; });
}
// Overwrites in place when the name is known, so the list keeps the order of first setting and a
// new key string is made only for a new name.
template <class V>
void Put(std::vector<std::pair<std::string, V>>& table, std::string_view key, V value) {
  auto it = Find(table, key);
  if (it != table.end())
    it->second = std::move(value);
  else
    table.emplace_back(std::string(key), std::move(value));
}
// GetTexture returns a reference, so its "not found" answer must be an object that outlives the
// call; returning a plain nullptr there would bind the reference to a dead temporary.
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

// The reference points into the textures_ vector. Setting a texture under a new name may move the
// entries, so copy the pointer if it must survive a later SetTexture.
const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
  auto it = Find(textures_, property);
  return it != textures_.end() ? it->second : kNoTexture;
}

bool Material::HasFloat(std::string_view property) const { return Find(floats_, property) != floats_.end(); }
bool Material::HasColor(std::string_view property) const { return Find(colors_, property) != colors_.end(); }
// Tells whether an entry exists, not whether it holds a texture: after SetTexture(name, nullptr)
// this is true although GetTexture gives null.
bool Material::HasTexture(std::string_view property) const { return Find(textures_, property) != textures_.end(); }

namespace {
// One section of named properties ("floats": {...}); each entry read by `read`.
template <class Read>
void ReadSection(const AssetFields& f, const char* section, Read read) {
  const nlohmann::json* table = f.Get(section);
  if (!table) return;
  if (!table->is_object()) {
    f.Error(section, "expected an object of named properties");
    return;
  }
  // The third argument is the place named in error messages, such as "floats._lineWidth".
  for (const auto& [name, value] : table->items()) read(name, value, std::string(section) + "." + name);
}

std::shared_ptr<Material> ReadMaterial(std::string_view path) {
  const nlohmann::json* doc = AssetFields::Document(Resources::LoadJson(path), path);
  if (!doc) return nullptr;
  AssetFields f(*doc, AssetFileName(path));
  // The material is named after the last part of its path: "Materials/Outline" gives "Outline".
  auto material = std::make_shared<Material>(std::filesystem::path(std::string(path)).filename().string());
  std::string shader;
  if (f.String("shader", shader)) material->SetShader(shader);
  ReadSection(f, "floats", [&](const std::string& name, const nlohmann::json& v, const std::string& where) {
    if (v.is_number())
      material->SetFloat(name, v.get<float>());
    else
      f.Error(where, "expected a number");
  });
  ReadSection(f, "colors", [&](const std::string& name, const nlohmann::json& v, const std::string& where) {
    Color c;
    if (f.ReadColor(v, where, c)) material->SetColor(name, c);
  });
  ReadSection(f, "textures", [&](const std::string& name, const nlohmann::json& v, const std::string& where) {
    // An explicit null still creates the entry, so HasTexture differs from the case where the name
    // is left out of the document.
    if (v.is_null()) {
      material->SetTexture(name, nullptr);
    } else if (!v.is_string()) {
      f.Error(where, "expected a texture path");
    } else {
      // A texture that does not load is logged by its loader; the property stays empty.
      material->SetTexture(name, v.get<std::string>().empty() ? nullptr : Texture::Load(v.get<std::string>()));
    }
  });
  return material;
}
}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view path) {
  return Resources::LoadAsset<Material>(path, ReadMaterial);
}

}  // namespace engine
