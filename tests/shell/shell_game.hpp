// A whole game in the test process: the shipped art with the test room body, the services stand-in, a
// fresh data folder and the driver, so that tests tap what a player could tap and query what it saw.
#pragma once
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/driver.hpp"
#include "rt/stage.hpp"

class MainContent;

struct ShellGameOptions {
  int width = 1080, height = 1920;
  rt::Json seed;         // keys written into the stored record before start-up
  rt::Json services;     // the stand-in's scenario (an object), or null for its defaults
  std::string seedFile;  // raw text written as the record file before start-up ("" = none)
};

ShellGameOptions withSeed(rt::Json seed, rt::Json services = nullptr);
ShellGameOptions withScreen(int width, int height);
ShellGameOptions withFile(std::string recordText);

class ShellGame {
 public:
  explicit ShellGame(ShellGameOptions o = {});
  ~ShellGame();
  ShellGame(const ShellGame&) = delete;
  ShellGame& operator=(const ShellGame&) = delete;

  /// Runs one driver line and returns its result line ("ok", "ok <json>", "fail ...", "error ...").
  std::string run(const std::string& line);
  /// Runs a whole script; returns the driver's exit code, with its output in `transcript`.
  int runScript(const std::string& script, std::string& transcript);
  rt::Json q(const std::string& query);
  /// The native calls since the last look, without the bridge's log lines.
  std::vector<rt::Json> nativeCalls();
  /// Ticks until the main content clip shows `label` (at most 600 frames); false when it never does.
  bool until(const std::string& label);
  /// Launch to the title, then drains the sounds and calls heard so far.
  void toTitle();
  /// From the title: play the offered room and wait for "play".
  void playOffered();

  MainContent* main() const;
  rt::Stage& stage() { return *stage_; }
  rt::Driver& driver() { return *driver_; }
  const std::string& dataDir() const { return dataDir_; }
  std::string errors() const { return err_.str(); }

 private:
  std::string dataDir_;
  rt::ArtLibrary lib_;
  std::unique_ptr<rt::Stage> stage_;
  std::ostringstream out_, err_;
  std::unique_ptr<rt::Driver> driver_;
  int line_ = 0;
};

/// The record's name (the application id) and its file in a data folder.
std::string recordFile(const std::string& dataDir);
