// score2midi: writes a score (JSON) as a Standard MIDI File and prints the loop's length in milliseconds.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "score.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: score2midi SCORE.json OUT.mid\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) {
    std::cerr << argv[1] << ": not JSON\n";
    return 2;
  }
  std::string problem;
  auto s = score::read(j, problem);
  if (!s) {
    std::cerr << argv[1] << ": " << problem << "\n";
    return 2;
  }
  auto bytes = score::toMidi(*s);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out.flush()) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 2;
  }
  std::cout << s->lengthMs() << "\n";
  return 0;
}
