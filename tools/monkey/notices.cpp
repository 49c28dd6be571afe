// The notice watch on std::cerr.
#include "notices.hpp"

#include <iostream>
#include <utility>

namespace monkey {

// Swaps itself in as std::cerr's buffer and keeps the old one to forward to and to restore at the
// end, so nested watches must end in reverse order.
NoticeWatch::NoticeWatch(std::string phrase) : passTo_(std::cerr.rdbuf(this)), phrase_(std::move(phrase)) {}

NoticeWatch::~NoticeWatch() { std::cerr.rdbuf(passTo_); }

std::vector<std::string> NoticeWatch::take() { return std::exchange(found_, {}); }

void NoticeWatch::add(char c) {
  if (c != '\n') return line_.push_back(c);
  // Matched only once the newline arrives, so a phrase split over several writes is still found.
  if (line_.find(phrase_) != std::string::npos) found_.push_back(line_);
  line_.clear();
}

int NoticeWatch::overflow(int c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  add(static_cast<char>(c));
  return passTo_->sputc(static_cast<char>(c));
}

std::streamsize NoticeWatch::xsputn(const char* s, std::streamsize n) {
  for (std::streamsize i = 0; i < n; ++i) add(s[i]);
  return passTo_->sputn(s, n);
}

int NoticeWatch::sync() { return passTo_->pubsync(); }

}  // namespace monkey
