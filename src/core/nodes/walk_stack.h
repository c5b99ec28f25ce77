// The stack of a tree walk: its first frames live inside the object, so that walking a small
// tree (a statement, a key's operand) takes no memory from the heap; deeper frames go on to
// a vector. A reference from back() holds until the next push.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace calvora {

template <class T, std::size_t N = 16>
class WalkStack {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  T& back() { return size_ <= N ? inline_[size_ - 1] : spill_.back(); }
  void push_back(const T& value) {
    if (size_ < N) {
      inline_[size_] = value;
    } else {
      spill_.push_back(value);
    }
    ++size_;
  }
  void pop_back() {
    if (size_ > N) spill_.pop_back();
    --size_;
  }

 private:
  std::array<T, N> inline_{};
  std::vector<T> spill_;
  std::size_t size_ = 0;
};

}  // namespace calvora
