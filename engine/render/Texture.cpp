#include "engine/render/Texture.h"

#include "engine/io/Log.h"

namespace engine {

Texture::Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {
  if (width_ < 0 || height_ < 0) {
    Log::Warning("Texture \"" + name_ + "\" has a negative size; taken as empty");
    width_ = width_ < 0 ? 0 : width_;
    height_ = height_ < 0 ? 0 : height_;
  }
}

}  // namespace engine
