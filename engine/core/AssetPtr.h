#pragma once

#include <concepts>
#include <memory>
#include <string_view>

namespace engine {

// A shared pointer to an asset class read by path, one shared object per
// path: `static std::shared_ptr<A> Load(std::string_view)` (Sprite, Texture,
// Material, Gradient...). Fields of these types are authored as the path.
template <class P>
concept LoadableAssetPtr = requires(std::string_view path) {
  { P::element_type::Load(path) } -> std::same_as<P>;
};

}  // namespace engine
