// Parsing of the executable's options: `--name VALUE` or `--name=VALUE`.
#include "options.hpp"

#include <charconv>
#include <functional>
#include <map>

#include "rt/json.hpp"

namespace {

// Both sides of the first 'x' must be whole decimal numbers from 1 to 16384. For "1080x1920" the x
// sits at index 4, giving 1080 and 1920. An empty side fails in from_chars, and "1080x1920px"
// fails because parsing stops before the end. The width is stored before the height is checked, so
// after a false result the options must not be used.
bool parseScreen(const std::string& v, AppOptions& o) {
  const size_t x = v.find('x');
  if (x == std::string::npos) return false;
  auto num = [](const char* b, const char* e, int& out) {
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && out > 0 && out <= 16384;
  };
  return num(v.data(), v.data() + x, o.screenW) && num(v.data() + x + 1, v.data() + v.size(), o.screenH);
}

// Applies one option's value; returns a message when the value is bad.
using Setter = std::function<std::string(AppOptions&, const std::string&)>;

// The table is built on the first call and shared afterwards. An option exists once it has an
// entry here, since parseOptions looks names up by exact match; its help line in usageText is kept
// by hand.
const std::map<std::string, Setter>& setters() {
  static const std::map<std::string, Setter> s = {
      {"--drive", [](AppOptions& o, const std::string& v) { return (o.drive = v), std::string(); }},
      {"--data-dir", [](AppOptions& o, const std::string& v) { return (o.dataDir = v), std::string(); }},
      {"--services", [](AppOptions& o, const std::string& v) { return (o.services = v), std::string(); }},
      {"--assets", [](AppOptions& o, const std::string& v) { return (o.assets = v), std::string(); }},
      {"--screen",
       [](AppOptions& o, const std::string& v) {
         return parseScreen(v, o) ? std::string() : "--screen wants WIDTHxHEIGHT, like 1080x1920, not " + v;
       }},
      {"--record-seed", [](AppOptions& o, const std::string& v) {
         std::string why;
         o.recordSeed = rt::parseJsonText(v, why);
         // Valid JSON of another kind, such as a list, is refused too, because the seed is a set
         // of keys. The field goes back to null, the value that means no seed was given.
         if (o.recordSeed.is_object()) return std::string();
         o.recordSeed = nullptr;
         if (why.empty()) why = "not an object";
         return "--record-seed wants a JSON object, like {\"tipsNum\": 5}: " + why;
       }}};
  return s;
}

}  // namespace

bool parseOptions(int argc, const char* const* argv, const std::string& defaultAssets, AppOptions& out,
                  std::string& error) {
  // Set before the loop so that --assets can replace it. An option given twice keeps its last
  // value.
  out.assets = defaultAssets;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i], value;
    if (arg == "--help" || arg == "-h") {
      out.help = true;
      continue;
    }
    // Only the first '=' splits, so a value may hold more of them: `--services=a=b.json` gives the
    // name `--services` and the value `a=b.json`.
    const size_t eq = arg.find('=');
    const bool inline_ = arg.rfind("--", 0) == 0 && eq != std::string::npos;
    // The value is copied out first, because the resize then cuts `arg` down to the bare name that
    // the lookup needs.
    if (inline_) value = arg.substr(eq + 1), arg.resize(eq);
    auto it = setters().find(arg);
    if (it == setters().end()) return (error = "unknown option " + arg), false;
    if (!inline_ && i + 1 >= argc) return (error = arg + " needs a value"), false;
    // The next argument is taken whatever it looks like, so `--drive --help` plays a script named
    // `--help`. The increment keeps the loop from reading it again as an option.
    if (!inline_) value = argv[++i];
    error = it->second(out, value);
    if (!error.empty()) return false;
  }
  return true;
}

std::string usageText() {
  return "usage: eighteen-rooms [OPTIONS]\n"
         "  --drive SCRIPT      play a test script headless (\"-\" reads standard input)\n"
         "  --data-dir DIR      folder of the save record and logs (with --drive and no --data-dir:\n"
         "                      a fresh temporary folder, removed at the end)\n"
         "  --screen WxH        screen size (headless default 1080x1920; else the window's size)\n"
         "  --services FILE     services scenario (JSON)\n"
         "  --record-seed JSON  keys written into the save record before the game starts\n"
         "  --assets DIR        art and sounds folder (default: $ER_ASSETS, else the built-in one)\n"
         "  --help              this text\n";
}
