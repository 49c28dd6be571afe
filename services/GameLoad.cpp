// Reading the walkthrough file: {"rooms": {"1": [texts...], ..., "18": [...]}}.
#include "rt/json.hpp"
#include "services/Game.hpp"

namespace {

// The texts of one room as the file gives them; problems go to `out`.
std::vector<std::string> readRoom(const rt::Json& rooms, int r, std::vector<std::string>& out) {
  std::vector<std::string> texts;
  auto it = rooms.find(std::to_string(r));
  if (it == rooms.end() || !it->is_array()) {
    out.push_back("room " + std::to_string(r) + ": missing or not a list");
    return texts;
  }
  for (const rt::Json& t : *it) texts.push_back(t.is_string() ? t.get<std::string>() : std::string());
  return texts;
}

}  // namespace

std::vector<std::string> Game::loadAnswers(const std::string& path) {
  rt::Json j;
  std::string why;
  rt::JsonFile got = rt::readJsonFile(path, j, why);
  if (got == rt::JsonFile::Missing) return {path + ": cannot be read (no such file)"};
  if (got == rt::JsonFile::Unreadable) return {path + ": cannot be read (" + why + ")"};
  if (got == rt::JsonFile::Damaged) return {path + ": not a walkthrough file (" + why + ")"};
  if (!j.is_object() || !j.contains("rooms") || !j["rooms"].is_object())
    return {path + ": not a walkthrough file (expected {\"rooms\": {\"1\": [...], ...}})"};
  std::vector<std::string> problems;
  std::vector<std::vector<std::string>> table;
  for (int r = 1; r <= ROOMS_MAX; ++r) table.push_back(readRoom(j["rooms"], r, problems));
  for (std::string& p : checkAnswers(table)) problems.push_back(path + ": " + p);
  // A room keeps its full step count whatever the file holds: extra texts are dropped, missing ones
  // keep the placeholder already there.
  for (size_t r = 0; r < table.size() && r < answerAry.size(); ++r)
    for (size_t i = 0; i < table[r].size() && i < answerAry[r].size(); ++i)
      if (!table[r][i].empty()) answerAry[r][i] = table[r][i];
  return problems;
}
