// The game's notices on standard error, watched for the ones that name a fault: the room body's
// refusals of a one-way state change ("... was refused").
#pragma once
#include <streambuf>
#include <string>
#include <vector>

namespace monkey {

/// Sits between std::cerr and its buffer: everything passes through, and each line holding `phrase` is kept.
class NoticeWatch : public std::streambuf {
 public:
  explicit NoticeWatch(std::string phrase);
  ~NoticeWatch() override;
  NoticeWatch(const NoticeWatch&) = delete;
  NoticeWatch& operator=(const NoticeWatch&) = delete;
  /// The lines seen since the last take.
  std::vector<std::string> take();

 protected:
  int overflow(int c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void add(char c);

  std::streambuf* passTo_;
  std::string phrase_, line_;
  std::vector<std::string> found_;
};

}  // namespace monkey
