// Writing a surface as a PNG file, every failure reported.
#pragma once
#include <string>

struct SDL_Surface;

namespace rt::gfx {

/// Encodes the surface as PNG and writes it to `path`; false with `why` when any step fails.
bool writePngFile(SDL_Surface* surface, const std::string& path, std::string& why);

}  // namespace rt::gfx
