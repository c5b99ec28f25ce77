// A selection list for tests that stand in for a notebook: it becomes the current state's
// selection while it lives (core/current_state.h), and the test fills and reads it like a
// vector. Made after a ScopedCurrentState, which puts the previous list back.
#pragma once
#include <cstddef>
#include <initializer_list>

#include "core/current_state.h"
#include "core/handle.h"

namespace calvora::test {

class TestSelection {
 public:
  TestSelection() {
    list_.slots[0] = SelRec{};
    MutableCurrentState().curSelList = &list_;
  }
  TestSelection(const TestSelection&) = delete;
  TestSelection& operator=(const TestSelection&) = delete;

  TestSelection& operator=(std::initializer_list<ObjHandle> nodes) {
    clear();
    for (ObjHandle n : nodes) push_back({n, -1});
    return *this;
  }
  TestSelection& operator=(std::initializer_list<SelectedPart> parts) {
    clear();
    for (const SelectedPart& p : parts) push_back(p);
    return *this;
  }
  void clear() { list_.slots[0] = SelRec{}; }
  void push_back(const SelectedPart& part) {
    const int n = SelCount(list_);
    if (n >= kMaxSelEntries) return;
    list_.slots[n] = SelRec{part.obj, part.range};
    list_.slots[n + 1] = SelRec{};
  }
  std::size_t size() const { return static_cast<std::size_t>(SelCount(list_)); }
  SelectedPart operator[](std::size_t i) const {
    return i < size() ? SelectedPart{list_.slots[i].obj, list_.slots[i].range} : SelectedPart{};
  }
  SelList& list() { return list_; }

 private:
  SelList list_;
};

}  // namespace calvora::test
