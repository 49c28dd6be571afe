// A stand-in scene for the window until the game's shell exists: shapes, Chinese text and a button that
// plays a sound and counts its taps.
#include <cstdio>
#include <filesystem>

#include "mixer_sound.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "rt/window.hpp"

namespace rt {
namespace {

namespace fs = std::filesystem;

// The scene sits in the tests' fixtures beside the assets folder, or in the folder given.
std::string sceneDir(const std::string& assetsDir) {
  if (fs::exists(fs::path(assetsDir) / "scene.json")) return assetsDir;
  return (fs::path(assetsDir) / ".." / "tests" / "fixtures" / "scene").lexically_normal().string();
}

class TapCounter : public Owner {
 public:
  TapCounter(Container& root) : root_(root) {}
  void wire() {
    if (DisplayObject* b = root_.child("play_btn")) b->addListener(ev::TAP, this, &TapCounter::onTap);
  }

 private:
  void onTap(Event&) {
    ++taps_;
    SoundSystem::instance().play("SE_fixture_tap");
    if (auto* t = root_.childAs<TextField>("count_txt")) t->setText("点了 " + std::to_string(taps_) + " 次");
  }
  Container& root_;
  int taps_ = 0;
};

void installSound(const ArtLibrary& lib) {
  if (auto mixer = MixerSound::tryOpen(lib)) SoundSystem::install(std::move(mixer));
  else SoundSystem::install(std::make_unique<HeadlessSound>(&lib));
}

}  // namespace

int runFixtureScene(const std::string& assetsDir, const WindowOptions& options) {
  std::string dir = sceneDir(assetsDir);
  ArtLibrary lib;
  ArtErrors errors;
  lib.assetsDir = dir;
  loadArtFile(dir + "/scene.json", lib, errors);
  loadSoundsFile(dir + "/sounds.json", lib, errors);
  resolveArt(lib, errors);
  for (const std::string& line : errors.lines) std::fprintf(stderr, "%s\n", line.c_str());
  if (!errors.ok()) return 2;
  Stage stage(lib);
  auto root = stage.factory().make("FixtureScene");
  Container* scene = root ? root->asContainer() : nullptr;
  if (!scene) return 2;
  stage.setRoot(root);
  installSound(lib);
  TapCounter counter(*scene);
  counter.wire();
  int status = runWindow(stage, options);
  SoundSystem::install(std::make_unique<HeadlessSound>());  // the mixer read this scene's library
  return status;
}

}  // namespace rt
