// artcheck: loads art files (or a whole assets folder), resolves them and, with --contracts, checks them
// against the clip classes' declarations; with --layout, checks how texts and what the player taps lie.
// Prints the problems, one a line; exit 0 when clean, else 2.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "layout_checks.hpp"
#include "rt/art.hpp"
#include "rt/registry.hpp"

// Defined by the game's libraries when they are linked in; absent, --contracts has nothing to check against.
void registerGameClasses(rt::ClassRegistry& reg) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

constexpr const char* kRootSymbol = "AppRoot";  // the game's document root: every screen hangs below it

struct Options {
  bool contracts = false;
  bool layout = false;
  std::vector<std::string> paths;
};

int usage() {
  std::fprintf(stderr,
               "usage: artcheck [--contracts] [--layout] FILE|FOLDER...\n"
               "  --contracts  check the art against the clip classes' declarations\n"
               "  --layout     check that texts fit their boxes and that texts, buttons and clue pictures\n"
               "               lie on the stage, clear of the hint bar and the item menu\n"
               "  FILE     an art file, or a sounds.json (files they name are checked when in an assets folder)\n"
               "  FOLDER   an assets folder (its art/*.json and sounds.json)\n");
  return 2;
}

// Loose files inside an assets folder (assets/art/x.json, assets/sounds.json) have their bitmap and sound
// files checked there; elsewhere there is no folder to look in.
std::string assetsDirOf(const fs::path& file) {
  fs::path dir = fs::absolute(file).parent_path();
  if (file.filename() != "sounds.json" && dir.filename() == "art") dir = dir.parent_path();
  return dir.filename() == "assets" ? dir.string() : "";
}

void loadFile(const fs::path& p, rt::ArtLibrary& lib, rt::ArtErrors& errors) {
  if (lib.assetsDir.empty()) lib.assetsDir = assetsDirOf(p);
  if (p.filename() == "sounds.json") rt::loadSoundsFile(p.string(), lib, errors);
  else rt::loadArtFile(p.string(), lib, errors);
}

// A folder is loaded as the game loads its assets, but resolved once with everything else named.
void loadFolder(const fs::path& dir, rt::ArtLibrary& lib, rt::ArtErrors& errors) {
  std::error_code ec;
  if (!fs::is_directory(dir / "art", ec)) {
    errors.lines.push_back((dir / "art").string() + ": the art folder is missing");
    return;
  }
  std::vector<fs::path> files;
  for (auto it = fs::directory_iterator(dir / "art", ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (ec) errors.lines.push_back((dir / "art").string() + ": cannot be listed (" + ec.message() + ")");
  std::sort(files.begin(), files.end());
  lib.assetsDir = dir.string();
  for (const auto& f : files) rt::loadArtFile(f.string(), lib, errors);
  if (fs::exists(dir / "sounds.json", ec)) rt::loadSoundsFile((dir / "sounds.json").string(), lib, errors);
}

void checkContracts(const rt::ArtLibrary& lib, rt::ArtErrors& errors) {
  auto& reg = rt::ClassRegistry::instance();
  if (registerGameClasses) registerGameClasses(reg);
  if (reg.names().empty()) {
    errors.lines.push_back("artcheck: --contracts: no clip classes are linked into this build");
    return;
  }
  for (auto& line : rt::checkContracts(lib, reg)) errors.lines.push_back(std::move(line));
}

// Checks what the options name; the exit status is 0 when clean, 2 otherwise.
int check(const Options& opt) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  for (const auto& p : opt.paths) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) loadFolder(p, lib, errors);
    else loadFile(p, lib, errors);
  }
  rt::resolveArt(lib, errors);
  if (opt.contracts) checkContracts(lib, errors);
  if (opt.layout && errors.ok()) {
    artcheck::checkTextFit(lib, errors);
    if (lib.symbol(kRootSymbol)) artcheck::checkPlacement(lib, kRootSymbol, errors);
  }
  for (const auto& line : errors.lines) std::printf("%s\n", line.c_str());
  if (!errors.ok()) return 2;
  std::printf("ok: %zu symbols, %zu bitmaps, %zu sounds\n", lib.symbols().size(), lib.bitmaps().size(),
              lib.sounds().size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--contracts") opt.contracts = true;
    else if (a == "--layout") opt.layout = true;
    else if (a == "-h" || a == "--help") return usage(), 0;
    else if (a.rfind("--", 0) == 0) return usage();
    else opt.paths.push_back(a);
  }
  return opt.paths.empty() ? usage() : check(opt);
}
