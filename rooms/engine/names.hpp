// Reading the art's instance names: close-up codes, slot and button numbers, symbols, joined lists.
#pragma once
#include <sstream>
#include <string>
#include <vector>

/// The close-up code of a button: its name before the first "_btn" ("darts_btn" -> "darts").
std::string closeUpCode(const std::string& name);
/// The number right after `prefix`, up to the first "_" ("m3_btn", "m" -> 3; "candy4_mc", "candy" -> 4);
/// 0 when the name does not hold one.
int nameNumber(const std::string& name, const std::string& prefix);
/// The text between the first and the second "_" ("device_L_btn" -> "L"); "" when there is none.
std::string nameSymbol(const std::string& name);
/// The text before the first "_" ("LT_open_btn" -> "LT").
std::string namePrefix(const std::string& name);

/// A list joined with "," the way every answer is compared.
template <class T>
std::string joinList(const std::vector<T>& list) {
  std::ostringstream out;
  for (size_t i = 0; i < list.size(); ++i) out << (i ? "," : "") << list[i];
  return out.str();
}

/// True when both lists read the same once joined with ",".
template <class A, class B>
bool sameJoined(const std::vector<A>& a, const std::vector<B>& b) {
  return joinList(a) == joinList(b);
}
