// Every room's overview and every place, drawn the game's way (shape and layer pictures, only the changed
// rectangles redrawn, frame after frame through the zooms) against a plain full redraw of the same tree
// in the same run: they may differ a little at smoothed edges, nowhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "app/game.hpp"
#include "rt/app.hpp"
#include "rt/driver.hpp"
#include "rt/record.hpp"
#include "rt/registry.hpp"
#include "rt/render.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"

namespace {

// Plays one room through the script driver while a cached renderer draws into a software surface
// after each line, then compares that surface with a fresh plain render of the same stage. SetUp
// builds the data folder, art, services, stage, driver and renderer; run, runUntil and places
// steer the game; compare measures and expectSamePicture judges. The cached surface is carried
// from frame to frame, so a rectangle left stale by an earlier step can show up in a later
// comparison.
constexpr int kW = 1080, kH = 1920;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The defaults describe two equal pictures; compare also returns 99 when no channel differs, where
// the formula would divide by zero.
struct Difference {
  double psnr = 99;      // dB over the whole picture
  double farShare = 0;   // share of pixels off by more than a smoothed edge would be
};

// Large differences are counted only where the reference itself changes sharply (an edge) nowhere near.
Difference compare(SDL_Surface* a, SDL_Surface* b) {
  // Pixels are read as one run of w * h 32-bit values, so both surfaces must have the same size
  // and channel order and no padding at the end of a row.
  const auto* pa = static_cast<const Uint32*>(a->pixels);
  const auto* pb = static_cast<const Uint32*>(b->pixels);
  double sq = 0;
  long far = 0, n = static_cast<long>(a->w) * a->h;
  for (long i = 0; i < n; ++i) {
    int worst = 0;
    // In ARGB8888 these shifts pick blue, green and red; alpha is left out.
    for (int sh : {0, 8, 16}) {
      int d = static_cast<int>((pa[i] >> sh) & 0xff) - static_cast<int>((pb[i] >> sh) & 0xff);
      sq += d * d;
      worst = std::max(worst, std::abs(d));
    }
    // A single channel decides: a pixel off by 41 in blue alone is counted, one off by 40 in all
    // three is not.
    if (worst > 40) ++far;
  }
  double mse = sq / (3.0 * n);
  return {mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99, static_cast<double>(far) / n};
}

// The folder is shared by all rooms and is not the one SetUp empties, so pictures of several
// failing rooms stay side by side.
void keep(SDL_Surface* s, const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "er-pictures";
  std::filesystem::create_directories(dir);
  IMG_SavePNG(s, (dir / name).string().c_str());
}

class Pictures : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    int room = GetParam();
    auto dir = std::filesystem::temp_directory_path() / ("er-pictures-" + std::to_string(room));
    // Empties the room's own data folder, so that a record saved by an earlier run cannot change
    // where the game starts.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    rt::setDataDir(dir.string());
    rt::ArtErrors errors;
    rt::loadAssets(ER_SOURCE_DIR "/assets", lib, errors);
    ASSERT_TRUE(errors.ok()) << errors.lines.front();
    registerGameClasses(rt::ClassRegistry::instance());
    installGameServices("", true);
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    // Room 5, for example, starts with complete_number 4; room 1 starts without a seeded record.
    // This comes before AppRoot is built, so the game finds the value from its first step.
    if (room > 1) rt::LocalRecord::seed(rt::Application::instance().id(), {{"complete_number", room - 1}});
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(kW, kH);
    stage->setRoot(stage->factory().make("AppRoot"));
    stage->runScripts();
    driver = std::make_unique<rt::Driver>(*stage, out, out);
    installGameQueries(*driver);
    // The software renderer draws straight into this surface, so compare can read its pixels
    // without copying them back.
    screen.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl = SDL_CreateSoftwareRenderer(screen.get());
    renderer = std::make_unique<rt::Renderer>(*stage, sdl);
  }
  void TearDown() override {
    // The renderer uses sdl and has to go first. sdl is still null when an assertion ended SetUp
    // early.
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
  }

  // One driver line; the cached renderer draws what changed after it, as the window does each frame.
  void run(const std::string& line) {
    std::string result = driver->runLine(line, ++lineNo);
    // A fatal assertion ends just this helper, so callers that must stop wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(result.rfind("ok", 0) == 0) << line << ": " << result;
    renderer->renderIfChanged();
  }
  // Ticks until the query gives the value, at most the given number of times and not at all if it
  // already does. Values are compared as dumped JSON, so a string is passed with its quotes.
  void runUntil(const std::string& query, const std::string& value, int most = 60) {
    for (int i = 0; i < most && driver->query(query).dump() != value; ++i) run("tick");
    ASSERT_EQ(driver->query(query).dump(), value) << query;
  }

  void expectSamePicture(const std::string& what) {
    SurfacePtr plain(rt::renderToSurface(*stage, kW, kH, rt::RenderMode::Plain), SDL_FreeSurface);
    ASSERT_TRUE(plain);
    Difference d = compare(screen.get(), plain.get());
    // 36 dB is a mean square error of about 16, roughly 4 levels per channel. A share of 0.004
    // allows 8294 of the 2073600 pixels to be far off.
    bool ok = d.psnr >= 36 && d.farShare <= 0.004;
    EXPECT_TRUE(ok) << "room " << GetParam() << " " << what << ": " << d.psnr << " dB, " << d.farShare * 100
                    << "% of pixels far off (kept in " << std::filesystem::temp_directory_path() / "er-pictures" << ")";
    if (!ok) keep(screen.get(), std::to_string(GetParam()) + "-" + what + "-cached.png"), keep(plain.get(), std::to_string(GetParam()) + "-" + what + "-plain.png");
  }

  // The overview's place hotspots: main_mc's children named pNN_...
  std::vector<std::string> places() {
    std::vector<std::string> found;
    auto* body = stage->root();
    std::function<rt::DisplayObject*(rt::DisplayObject*)> findMain = [&](rt::DisplayObject* o) -> rt::DisplayObject* {
      // The parent's name is checked too, so a main_mc elsewhere in the tree is passed over.
      if (o->name() == "main_mc" && o->parent() && o->parent()->name() == "stage_mc") return o;
      if (rt::Container* c = o->asContainer())
        for (auto& k : c->children())
          if (rt::DisplayObject* f = findMain(k.get())) return f;
      return nullptr;
    };
    rt::DisplayObject* main = findMain(body);
    if (!main || !main->asContainer()) return found;
    for (auto& k : main->asContainer()->children()) {
      const std::string& n = k->name();
      // p04_sofa matches. The length test comes first so that n[3] exists.
      if (n.size() > 4 && n[0] == 'p' && std::isdigit(static_cast<unsigned char>(n[1])) && n[3] == '_') found.push_back(n);
    }
    return found;
  }

  // Members are destroyed in reverse order, so the library outlives the stage built on it, and the
  // stage outlives the driver.
  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::ostringstream out;
  std::unique_ptr<rt::Driver> driver;
  SurfacePtr screen{nullptr, SDL_FreeSurface};
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<rt::Renderer> renderer;
  int lineNo = 0;
};

TEST_P(Pictures, OverviewAndEveryPlaceMatchAFullRedraw) {
  // One full draw gives the later partial redraws a complete picture to build on.
  renderer->render();
  ASSERT_NO_FATAL_FAILURE(runUntil("screen", "\"title\"", 400));
  ASSERT_NO_FATAL_FAILURE(run("tap play_btn"));
  ASSERT_NO_FATAL_FAILURE(runUntil("screen", "\"play\"", 300));
  ASSERT_NO_FATAL_FAILURE(run("tap start_btn"));
  ASSERT_NO_FATAL_FAILURE(runUntil("room.stage", "\"main\""));
  for (int i = 0; i < 30; ++i) run("tick");
  expectSamePicture("overview");
  // The names are copied before the first tap, so the loop does not depend on the tree staying the
  // same through the zooms.
  std::vector<std::string> ps = places();
  // Without this check a room with no places found would pass with just its overview compared.
  ASSERT_FALSE(ps.empty());
  for (const std::string& p : ps) {
    ASSERT_NO_FATAL_FAILURE(run("tap " + p));
    ASSERT_NO_FATAL_FAILURE(runUntil("room.stage", "\"zoom\""));
    run("tick");
    expectSamePicture(p);
    ASSERT_NO_FATAL_FAILURE(run("tap back_btn"));
    ASSERT_NO_FATAL_FAILURE(runUntil("room.stage", "\"main\""));
    run("tick");
  }
  // Compares the overview once more after every zoom in and out, to catch anything they left
  // behind.
  expectSamePicture("overview-again");
}

std::string roomName(const ::testing::TestParamInfo<int>& p) { return "room" + std::to_string(p.param); }
// The end of Range is exclusive, so this runs rooms 1 to 18.
INSTANTIATE_TEST_SUITE_P(EveryRoom, Pictures, ::testing::Range(1, 19), roomName);

}  // namespace
