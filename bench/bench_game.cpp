// The whole game headless: one tick of a full room, and every room's walkthrough played in a row.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/game.hpp"
#include "rt/driver.hpp"
#include "rt/record.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"

namespace {

// Empties and recreates the folder on each call, so no save from an earlier run leaks in. Calling
// it again with the same name wipes what the first caller wrote.
std::string scratchDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("er-bench-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Room 1 entered from the title, its before-play panel dismissed, then ticked with nothing touched.
void BM_TickOfAFullRoom(benchmark::State& state) {
  // Set before the game starts, so the run uses this empty folder.
  rt::setDataDir(scratchDir("tick"));
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  rt::loadAssets(ER_SOURCE_DIR "/assets", lib, errors);
  if (!errors.ok()) return state.SkipWithError(errors.lines.front().c_str());
  // The classes must be registered before the factory makes AppRoot below.
  registerGameClasses(rt::ClassRegistry::instance());
  installGameServices("", true);
  rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
  rt::Stage stage(lib);
  stage.setScreenSize(1080, 1920);
  stage.setRoot(stage.factory().make("AppRoot"));
  // The driver's result lines go into these strings, which keeps them out of the benchmark's own
  // report.
  std::ostringstream out, err;
  rt::Driver driver(stage, out, err);
  installGameQueries(driver);
  std::istringstream script("until screen == \"title\" 400\ntap play_btn\nuntil screen == \"play\" 300\ntap start_btn\nwait\n");
  // Without this check a script that stopped early would leave the loop timing some other screen
  // than the room.
  if (driver.run(script, false) != 0) return state.SkipWithError("could not enter room 1");
  for (auto _ : state) {
    stage.tick();
    // The sound system has its own tick, so it is advanced along with the stage, once per pass.
    rt::SoundSystem::instance().tick();
  }
}
BENCHMARK(BM_TickOfAFullRoom);

// A file that cannot be opened gives an empty string rather than an error.
std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every room's walkthrough, title to clear screen, through the real executable.
void BM_PlaythroughOfAllRooms(benchmark::State& state) {
  for (auto _ : state) {
    for (int room = 1; room <= 18; ++room) {
      // Pads to two digits to match the file names: room 7 becomes "07", room 10 stays "10".
      std::string nn = (room < 10 ? "0" : "") + std::to_string(room);
      std::string base = ER_SOURCE_DIR "/tests/walkthroughs/room" + nn;
      std::string cmd = std::string("'") + ER_GAME_EXE + "' --drive '" + base + ".drive' --data-dir '" +
                        scratchDir("room" + nn) + "'";
      // Only rooms with a seed file get a seed. The JSON is passed inside single quotes, so a seed
      // file must not contain that character or the shell would end the argument early.
      if (std::filesystem::exists(base + ".seed.json")) cmd += " --record-seed '" + slurp(base + ".seed.json") + "'";
      // The executable's exit status is the verdict, as its output is discarded; the first room
      // that fails ends the benchmark.
      if (std::system((cmd + " > /dev/null 2>&1").c_str()) != 0)
        return state.SkipWithError(("room " + nn + " was not won").c_str());
    }
  }
}
// Fixed at one pass, because a single pass already starts the executable 18 times.
BENCHMARK(BM_PlaythroughOfAllRooms)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
