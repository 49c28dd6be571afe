// Writing a surface as a PNG file with every step checked: the image is encoded in memory first, so a
// write the library's buffered output would lose (a full disk) is seen and reported.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "png_file.hpp"

namespace rt::gfx {
namespace {

// A write-only stream that appends to a byte vector.
SDL_RWops* memoryWriter(std::vector<unsigned char>& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* r) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(r->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t n) -> size_t {
    auto* out = static_cast<std::vector<unsigned char>*>(r->hidden.unknown.data1);
    const auto* b = static_cast<const unsigned char*>(p);
    out->insert(out->end(), b, b + size * n);
    return n;
  };
  rw->close = [](SDL_RWops* r) -> int {
    SDL_FreeRW(r);
    return 0;
  };
  return rw;
}

bool writeAll(const std::string& path, const std::vector<unsigned char>& bytes, std::string& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return why = std::string("cannot open it: ") + std::strerror(errno), false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == bytes.size();
  if (!ok) why = std::string("cannot write it: ") + std::strerror(errno);
  if (::close(fd) != 0 && ok) ok = false, why = std::string("cannot close it: ") + std::strerror(errno);
  return ok;
}

}  // namespace

bool writePngFile(SDL_Surface* surface, const std::string& path, std::string& why) {
  std::vector<unsigned char> bytes;
  SDL_RWops* rw = memoryWriter(bytes);
  if (!rw) return why = SDL_GetError(), false;
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) return why = IMG_GetError(), false;
  return writeAll(path, bytes, why);
}

}  // namespace rt::gfx
