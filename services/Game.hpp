// The hint tracker: every room's walkthrough and, for the room being played, the state of each step.
#pragma once
#include <string>
#include <vector>

class MainContent;

class Game {
 public:
  static constexpr int ROOMS_MAX = 18;
  /// Steps per room, room 1 first; the walkthrough file must match it.
  static const int STEPS_PER_ROOM[ROOMS_MAX];

  /// Stores itself in _instance and loads the walkthrough (assets/hints.json of the stage's library,
  /// or the file set with setHintsFile). A missing or bad file is reported and leaves empty texts.
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static Game* _instance;

  /// Starts the steps of currentRoom afresh and useUint at 0 (every room entry, after currentRoom).
  void setCurAnsState();
  /// The live step-state list: 0 open, -1 done by the player, 1 shown as a hint.
  std::vector<int>& getCurAnswerState() { return _curAnswerState; }
  /// Hint-step mark from room code: an open step becomes done; anything else is ignored.
  void passAnswer(long long index);
  /// The tip panel's mark: an open step becomes hinted; anything else is ignored.
  void getAnswer(long long index);
  /// Lowest-numbered open step, or -1 when every step is done or hinted.
  int nextOpenStep() const;
  /// The step texts of a room (1..18); empty for a room out of range.
  const std::vector<std::string>& roomAnswers(int room) const;

  /// Loads a walkthrough file; returns the problems found (empty when it is sound). On a problem the
  /// rooms it could not read keep placeholder texts of the right count.
  std::vector<std::string> loadAnswers(const std::string& path);
  /// Checks a parsed walkthrough against the step table, one line per problem.
  static std::vector<std::string> checkAnswers(const std::vector<std::vector<std::string>>& table);
  /// Where the next Game() reads its walkthrough ("" = assets/hints.json beside the loaded art).
  static void setHintsFile(std::string path);

  std::vector<std::vector<std::string>> answerAry;
  int currentRoom = 1;
  int useUint = 0;
  MainContent* root_mc = nullptr;  // set by the title screen each time it starts

 private:
  std::vector<int> _curAnswerState;
};
