#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

template <class P>
using AssetClassOf = std::remove_const_t<typename P::element_type>;

// A shared pointer to an asset class read by path, one shared object per
// path: `static std::shared_ptr<A> Load(std::string_view)` (Sprite, Texture,
// Material, Gradient...), possibly to const. Fields of these types are
// authored as the path.
template <class P>
concept LoadableAssetPtr = std::same_as<P, std::shared_ptr<typename P::element_type>> &&
    requires(std::string_view path) {
  { AssetClassOf<P>::Load(path) } -> std::convertible_to<P>;
};

}  // namespace engine
