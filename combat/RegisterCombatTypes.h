#pragma once

// Registers what this layer's files hold for the process: component types
// by name, test resets, frame hooks, scene caches. The layer is a static
// library, so nothing reaches a file the program never calls; this call
// does. Each program calls it before anything else (it registers the
// layers below first); calling it again does nothing.
void RegisterCombatTypes();
