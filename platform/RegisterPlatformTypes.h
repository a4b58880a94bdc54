#pragma once

// Registers the platform layer's types (and every layer below); a second call does nothing.
void RegisterPlatformTypes();
