#pragma once

#include <memory>
#include <string>

namespace engine {

// A picture in pixels, shared by the sprites and materials that show it.
// Only its identity and size matter until a backend uploads it.
class Texture {
 public:
  Texture(std::string name, int width, int height);
  static std::shared_ptr<Texture> Create(std::string name, int width, int height) {
    return std::make_shared<Texture>(std::move(name), width, height);
  }

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::string name_;
  int width_;
  int height_;
};

}  // namespace engine
