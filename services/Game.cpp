// The hint tracker: step states of the room being played, and the walkthrough loaded from hints.json.
#include "services/Game.hpp"

#include <iostream>

#include "rt/art.hpp"
#include "rt/stage.hpp"

// Holds a table of step texts for each room and one state number per step of the room in play. The
// constructor fills the table with placeholders, then lets loadAnswers write over them.
// setCurAnsState sizes the state list from currentRoom, so currentRoom has to be set first; the
// two marks and nextOpenStep then work on that list alone.
Game* Game::_instance = nullptr;
const int Game::STEPS_PER_ROOM[Game::ROOMS_MAX] = {15, 14, 13, 10, 11, 10, 11, 10, 10,
                                                   10, 14, 11, 14, 10, 11, 15, 11, 10};

namespace {

std::string& hintsFileOverride() {
  static std::string path;
  return path;
}

// Shown for a step whose text the file lacks, so every room keeps its full step count.
const char* const kPlaceholder = "仔细观察房间里的每一个角落。";

// Counts code points by skipping continuation bytes (10xxxxxx): "。" is three bytes, E3 80 82, and
// adds 1.
size_t utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The size test comes first because the unsigned subtraction would wrap for a shorter s.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string defaultHintsFile() {
  if (!hintsFileOverride().empty()) return hintsFileOverride();
  rt::Stage* stage = rt::Stage::current();
  if (stage && !stage->library().assetsDir.empty()) return stage->library().assetsDir + "/hints.json";
  return "";
}

}  // namespace

Game::Game() {
  _instance = this;
  answerAry.assign(ROOMS_MAX, {});
  // Must precede loading: loadAnswers overwrites existing slots and adds none.
  for (int r = 0; r < ROOMS_MAX; ++r) answerAry[r].assign(STEPS_PER_ROOM[r], kPlaceholder);
  std::string path = defaultHintsFile();
  if (path.empty()) return;
  for (const std::string& line : loadAnswers(path)) std::cerr << "eighteen-rooms: hints: " << line << "\n";
}

Game::~Game() {
  // A Game built later has taken the pointer over, and must keep it when an older one ends.
  if (_instance == this) _instance = nullptr;
}

void Game::setHintsFile(std::string path) { hintsFileOverride() = std::move(path); }

void Game::setCurAnsState() {
  useUint = 0;
  // An out-of-range room gives an empty list, so marks are ignored and nextOpenStep returns -1.
  _curAnswerState.assign(roomAnswers(currentRoom).size(), 0);
}

// Both marks only ever move a step out of 0, so repeats and late marks change nothing.
void Game::passAnswer(long long index) {
  if (index >= 0 && index < static_cast<long long>(_curAnswerState.size()) && _curAnswerState[index] == 0)
    _curAnswerState[index] = -1;
}

void Game::getAnswer(long long index) {
  if (index >= 0 && index < static_cast<long long>(_curAnswerState.size()) && _curAnswerState[index] == 0)
    _curAnswerState[index] = 1;
}

int Game::nextOpenStep() const {
  for (size_t i = 0; i < _curAnswerState.size(); ++i)
    if (_curAnswerState[i] == 0) return static_cast<int>(i);
  return -1;
}

const std::vector<std::string>& Game::roomAnswers(int room) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<std::string> none;
  if (room < 1 || room > static_cast<int>(answerAry.size())) return none;
  return answerAry[room - 1];
}

std::vector<std::string> Game::checkAnswers(const std::vector<std::vector<std::string>>& table) {
  std::vector<std::string> out;
  if (table.size() != ROOMS_MAX) out.push_back("expected 18 rooms, found " + std::to_string(table.size()));
  // Bounded by both sizes, as STEPS_PER_ROOM ends at 18; surplus rooms show up only in the count
  // message.
  for (size_t r = 0; r < table.size() && r < ROOMS_MAX; ++r) {
    std::string room = "room " + std::to_string(r + 1);
    if (static_cast<int>(table[r].size()) != STEPS_PER_ROOM[r])
      out.push_back(room + ": expected " + std::to_string(STEPS_PER_ROOM[r]) + " steps, found " +
                    std::to_string(table[r].size()));
    for (size_t i = 0; i < table[r].size(); ++i) {
      size_t len = utf8Length(table[r][i]);
      // The closing mark counts towards the length, so four characters plus "。" just pass.
      if (len < 5 || len > 35 || !endsWith(table[r][i], "。"))
        out.push_back(room + " step " + std::to_string(i + 1) + ": not a sentence of 5 to 35 characters ending in 。");
    }
  }
  return out;
}
