// Saves the game's record in a loop until it is killed: `record_saver DIR` writes progressOf(1),
// progressOf(2), ... and prints N on standard output once save N is on disk.
#include <unistd.h>

#include <string>

#include "progress.hpp"
#include "rt/app.hpp"
#include "rt/record.hpp"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  rt::setDataDir(argv[1]);
  auto record = rt::LocalRecord::open(rt::Application::instance().id());
  for (long long n = 1;; ++n) {
    const rt::Json progress = progressOf(n);
    for (const auto& [key, value] : progress.items()) record->set(key, value);
    if (!record->flush()) return 1;
    const std::string line = std::to_string(n) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
  }
}
