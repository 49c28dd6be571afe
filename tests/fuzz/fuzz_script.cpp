// libFuzzer target: the driver's script-line parser and its comparisons. Each line of the input is one
// script line; a bad one may only be a DriverError.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "quiet.hpp"
#include "rt/driver.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceNotices();
  return 0;
}

namespace {
void parseOne(const std::string& text) {
  rt::ScriptLine line = rt::parseScriptLine(text);
  std::size_t previous = 0;
  for (const rt::ScriptWord& w : line.words) {
    if (w.end < previous || w.end > text.size()) std::abort();  // words lie in order inside the line
    previous = w.end;
  }
  if (line.words.size() >= 4) rt::compareValues(line.words[1].value, line.words[2].text, line.words[3].value);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string text; std::getline(in, text);) {
    try {
      parseOne(text);
    } catch (const rt::DriverError&) {
      // the `error N:` line a script gets
    }
  }
  return 0;
}
