// What must hold after every monkey event: progress in range and never lower, a room visit that keeps
// what it gained, no contract error, and a record on disk that is always a JSON object.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "session.hpp"

class RoomBody;

namespace rt {
class DisplayObject;
}

namespace monkey {

struct Finding {
  std::string kind;  // contract-error, exception, complete-range, complete-lower, maxlevel-range,
                     // tips-negative, record-not-object, record-set-aside, record-notice, item-back-from-used,
                     // refused-change,
                     // candy-lost, hint-step-reset, stuck; the runner adds crash, hang and
                     // nondeterministic
  int room = 0;      // the room being played, 0 outside the rooms
  std::string detail;
  std::string text() const;
};

/// Findings a run notes without failing (faults being mended elsewhere): KIND, KIND@ROOM, and either
/// with :TEXT, which the finding's detail must contain ("contract-error:back_btn").
class Allowances {
 public:
  /// Adds a comma-separated list; false with `error` on an unknown kind.
  bool add(const std::string& list, std::string& error);
  bool allows(const Finding& f) const;

 private:
  struct Rule {
    std::string kind, text;
    int room = 0;  // 0: any room
  };
  std::vector<Rule> rules_;
};

class Checks {
 public:
  /// `diskComplete`: the highest complete_number the record file held before this start.
  Checks(Session& s, long long diskComplete) : s_(s), complete_(diskComplete), diskComplete_(diskComplete) {}
  /// Every invariant that does not hold now; the baselines move on either way.
  std::vector<Finding> run();
  /// The room being played at the last run (0 outside the rooms).
  int room() const { return room_; }
  long long diskComplete() const { return diskComplete_; }
  /// The screens seen so far: main content labels, panels on the root, "room-clear".
  const std::set<std::string>& screens() const { return screens_; }

 private:
  void progress(std::vector<Finding>& out);
  void disk(std::vector<Finding>& out);
  // What a room visit must not lose: item states, candies, hint steps.
  struct VisitState {
    std::map<std::string, int> items;
    std::vector<int> candies, steps;
  };
  void visit(std::vector<Finding>& out);
  VisitState stateOf(const RoomBody* body) const;
  void compare(const VisitState& now, std::vector<Finding>& out) const;
  void errors(std::vector<Finding>& out);
  void answers(std::vector<Finding>& out);
  void noteScreens();

  Session& s_;
  int room_ = 0;
  long long complete_ = 0, diskComplete_ = 0;
  size_t errorsSeen_ = 0;
  long long runs_ = 0;
  std::weak_ptr<rt::DisplayObject> body_;
  VisitState was_;
  std::set<std::string> screens_;
};

}  // namespace monkey
