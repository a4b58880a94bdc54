#pragma once

#include <cstdint>

namespace engine::ui_changes {

// Change counters the canvases compare each frame, so that a frame in which
// nothing of the interface changed costs a walk over the tree. They only
// count up and are never reset: a canvas that kept an earlier value must see
// any change since, across test resets too.
inline std::uint64_t structureCount = 1;  // components enabled, disabled, added or removed
inline std::uint64_t layoutCount = 1;     // sizes, anchors, layout settings, preferred sizes
inline std::uint64_t graphicCount = 1;    // colours, pictures, fills, group alphas
inline std::uint64_t meshCount = 1;       // those of them that only ask a graphic for its mesh again

inline void GraphicChanged() { ++graphicCount; }
inline void MeshChanged() {
  ++graphicCount;
  ++meshCount;
}
inline void LayoutChanged() {
  ++layoutCount;
  ++graphicCount;
}
inline void StructureChanged() {
  ++structureCount;
  LayoutChanged();
}

}  // namespace engine::ui_changes
