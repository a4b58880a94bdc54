#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture;

// What a shader reads: named floats, colours and textures ("_hint_range",
// "_lineColor", "_MainTex"...). Reading a property never set gives 0, clear
// or no texture. Renderers copy a shared material into their own instance
// before changing it, so one enemy's flash does not light up the others.
class Material {
 public:
  explicit Material(std::string name = {}, std::string shader = {})
      : name_(std::move(name)), shader_(std::move(shader)) {}
  static std::shared_ptr<Material> Create(std::string name, std::string shader = {}) {
    return std::make_shared<Material>(std::move(name), std::move(shader));
  }

  // "Materials/Outline" is <data>/Materials/Outline.json:
  //   {"shader": "Sprites/Outline", "floats": {"_lineWidth": 1},
  //    "colors": {"_lineColor": "#000000"}, "textures": {"_MainTex": "Textures/Burrlet"}}
  // The values written are the material's starting values. One shared
  // material per path (renderers copy it before changing it); null after one
  // log line when the file does not load.
  static std::shared_ptr<Material> Load(std::string_view path);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
  bool HasFloat(std::string_view property) const;
  bool HasColor(std::string_view property) const;
  bool HasTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const {
    return HasFloat(property) || HasColor(property) || HasTexture(property);
  }

  // "_MainTex" and "_Color", the names sprites and images draw with.
  const std::shared_ptr<Texture>& mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

 private:
  template <class V>
  using Table = std::vector<std::pair<std::string, V>>;

  std::string name_;
  std::string shader_;
  Table<float> floats_;
  Table<Color> colors_;
  Table<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
