// libFuzzer target: the art reader. Any text loads, resolves and is checked without a crash, every problem
// is one line, and art that loads clean builds every symbol.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "quiet.hpp"
#include "rt/art.hpp"
#include "rt/registry.hpp"
#include "rt/stage.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceNotices();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  rt::loadArtText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", lib, errors);
  rt::resolveArt(lib, errors);
  for (const std::string& line : errors.lines)
    if (line.find('\n') != std::string::npos) std::abort();  // a problem is always one line
  if (!errors.ok()) return 0;
  rt::ArtFactory factory(lib);
  for (const auto& [name, sym] : lib.symbols()) factory.make(name);
  return 0;
}
