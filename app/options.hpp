// The executable's command-line options.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

struct AppOptions {
  std::string drive;      // script to drive headless ("-" for standard input), "" for the window
  std::string dataDir;    // "" keeps the default data folder
  std::string services;   // services scenario file, "" for the defaults
  std::string assets;     // assets folder
  nlohmann::json recordSeed;  // keys written into the record before start, or null
  int screenW = 0, screenH = 0;  // 0: 1080 x 1920 headless, the window's size otherwise
  bool help = false;
  bool headless() const { return !drive.empty(); }
};

/// Parses argv into `out`; false with a message in `error` on an unknown option or a bad value.
/// `defaultAssets` is used when --assets is not given.
bool parseOptions(int argc, const char* const* argv, const std::string& defaultAssets, AppOptions& out,
                  std::string& error);

/// The usage text of --help and of an option error.
std::string usageText();
