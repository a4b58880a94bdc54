#pragma once

namespace engine {

// Registers what this layer's files hold for the process: component types
// by name, test resets, frame hooks, scene caches. The layer is a static
// library, so nothing reaches a file the program never calls; this call
// does. Each program calls it before anything else; calling it again does
// nothing.
void RegisterTypes();

}  // namespace engine
