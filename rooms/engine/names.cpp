// Instance-name readers shared by every room.
#include "rooms/engine/names.hpp"

#include <cctype>

// Cuts instance names apart by plain searches; a name without the mark comes back whole from
// closeUpCode and namePrefix, while nameNumber gives 0 and nameSymbol an empty string.
std::string closeUpCode(const std::string& name) { return name.substr(0, name.find("_btn")); }

int nameNumber(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  size_t i = prefix.size();
  for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) n = n * 10 + (name[i] - '0');
  // Digits must exist and end at "_" or the name's end: with prefix "m", "m3" gives 3 but "m3x"
  // gives 0.
  if (i == prefix.size() || (i < name.size() && name[i] != '_')) return 0;
  return n;
}

std::string nameSymbol(const std::string& name) {
  size_t first = name.find('_');
  if (first == std::string::npos) return "";
  size_t second = name.find('_', first + 1);
  return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string namePrefix(const std::string& name) { return name.substr(0, name.find('_')); }
