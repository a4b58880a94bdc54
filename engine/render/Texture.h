#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A picture in pixels, shared by the sprites and materials that show it.
// Headless code needs only its identity and size; the pixels are the desktop
// front end's business, found again through source().
class Texture {
 public:
  Texture(std::string name, int width, int height);
  static std::shared_ptr<Texture> Create(std::string name, int width, int height) {
    return std::make_shared<Texture>(std::move(name), width, height);
  }
  // "Textures/Burrlet" is <data>/Textures/Burrlet.svg or, failing that, .png;
  // the size comes from the SVG root's width/height (or viewBox) or the PNG
  // header. One shared texture per path; null after one log line.
  static std::shared_ptr<Texture> Load(std::string_view path);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The file the pixels come from ("" for a texture made in code).
  const std::string& source() const { return source_; }
  void SetSource(std::string file) { source_ = std::move(file); }
  // Starts at 1 and grows whenever the pixels change, so a backend knows to
  // upload the texture again.
  int version() const { return version_; }
  void MarkChanged() { ++version_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::string source_;
  int version_ = 1;
};

}  // namespace engine
