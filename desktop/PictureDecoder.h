#pragma once

namespace desktop {

// Installs the engine's texture decoder: SVGs rasterise at the texture's size
// through SDL2_image, PNGs decode as they are.
void InstallPictureDecoder();

}  // namespace desktop
