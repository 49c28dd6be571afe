// A small art library of sounds for the sound tests.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "rt/art.hpp"

inline rt::ArtLibrary soundLibrary(const rt::Json& sounds) {
  rt::ArtLibrary lib;
  for (const auto& [name, recipe] : sounds.items()) lib.mutableSounds()[name] = rt::SoundDef{name, recipe};
  return lib;
}

// 100 ms of tone and an 8-beat loop at 120 bpm (4 s), the lengths the timing tests count frames against.
inline rt::ArtLibrary standardSounds() {
  return soundLibrary(rt::Json::parse(R"({
    "SE_click": { "tones": [ { "f": 880, "ms": 100 } ] },
    "SE_long":  { "noise": { "ms": 2000 } },
    "BGM_loop": { "music": { "bpm": 120, "notes": "C5 E5 G5 E5 F5 A5 C6 A5" } },
    "SE_bad":   { "tones": 7 }
  })"));
}

// The game's own sounds, their files found in the assets folder.
inline rt::ArtLibrary gameSounds() {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  lib.assetsDir = ER_SOURCE_DIR "/assets";
  rt::loadSoundsFile(lib.assetsDir + "/sounds.json", lib, errors);
  return lib;
}

// Writes a mono 16-bit WAV file of `ms` of a square wave; returns its path.
inline std::string writeWav(const std::string& path, int rate, int ms) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.put(char(v));
    out.put(char(v >> 8));
  };
  uint32_t samples = uint32_t(rate) * ms / 1000, bytes = samples * 2;
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16);
  u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out.write("data", 4), u32(bytes);
  for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(i / 20 % 2 ? 8000 : -8000));
  return path;
}
