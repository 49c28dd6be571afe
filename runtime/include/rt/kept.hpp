// A record kept for a reader (the driver, a test): it holds only its newest entries, so a long session
// cannot grow it without end.
#pragma once
#include <cstddef>
#include <deque>
#include <iterator>
#include <vector>

namespace rt {

template <class T>
class KeptRecord {
 public:
  /// Entries kept at most; past it the oldest give way.
  static constexpr std::size_t kMost = 10000;

  void add(T v) {
    if (items_.size() >= kMost) items_.pop_front();
    items_.push_back(std::move(v));
  }
  const std::deque<T>& items() const { return items_; }
  /// What was kept, oldest first, leaving the record empty.
  std::vector<T> take() {
    std::vector<T> out(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
    items_.clear();
    return out;
  }
  void clear() { items_.clear(); }

 private:
  std::deque<T> items_;
};

}  // namespace rt
