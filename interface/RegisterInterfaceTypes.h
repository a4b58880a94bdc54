#pragma once

// Registers what this layer's files hold for the process (component types
// by name, test resets). Each program calls it before anything else; it
// registers the layers below first, and calling it again does nothing.
void RegisterInterfaceTypes();
