// One start of the game inside the monkey: the executable's start-up without a window, and the events
// applied through the same stage entry points as the window's loop.
#pragma once
#include <memory>
#include <sstream>
#include <string>

#include "events.hpp"
#include "notices.hpp"
#include "plan.hpp"

namespace rt {
class ArtLibrary;
class Driver;
class Stage;
}  // namespace rt

namespace monkey {

class Session {
 public:
  /// `lib` is loaded and the game's classes registered; `work` holds the run's files, data/ the record.
  Session(const rt::ArtLibrary& lib, const StartPlan& plan, std::string work);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// The first start: seeds the record, then starts the game and plays the walkthrough prefix from
  /// `walkthroughDir`. Later starts (after a restart) only start the game on the data folder as it is.
  void start(bool first, const std::string& walkthroughDir);
  void apply(const Event& e);
  /// The game asked to quit (the exit dialog, the back key's default).
  bool quit() const;

  rt::Stage& stage() { return *stage_; }
  const std::string& dataDir() const { return data_; }
  /// The record file the game reads and writes.
  std::string recordPath() const;
  /// Walkthrough lines played (the prefix and the guide's) and those that did not pass: after a detour
  /// a walkthrough may no longer fit the game, so these are only counted.
  int scriptLines() const { return scriptLine_; }
  /// The game's refusals of a one-way state change since the last take (its notices on standard error).
  std::vector<std::string> takeRefusals() { return refusals_.take(); }
  int scriptMisses() const { return scriptMisses_; }

 private:
  void startGame();
  void playPrefix(const std::string& walkthroughDir);
  void runScript(const std::string& line);

  NoticeWatch refusals_{"was refused"};
  const rt::ArtLibrary& lib_;
  StartPlan plan_;
  std::string work_, data_;
  std::unique_ptr<rt::Stage> stage_;
  std::ostringstream sink_;  // the driver's result lines: a walkthrough line's result is not a finding
  std::unique_ptr<rt::Driver> driver_;
  bool focused_ = true;
  int scriptLine_ = 0, scriptMisses_ = 0;
};

}  // namespace monkey
