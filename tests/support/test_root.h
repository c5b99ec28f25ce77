// A main theory that stands in for a notebook's root: while it lives it is the current
// state's root, with an empty selection list of its own; it frees the tree when it goes.
// Tests that focus a text item clear the focus before this is destroyed.
#pragma once
#include "core/current_state.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_lifetime.h"

namespace calvora::test {

class TestRoot {
 public:
  TestRoot() : root_(NewMainTheory(nullptr)) {
    list_.slots[0] = SelRec{};
    CurrentState state;
    state.curRoot = root_;
    state.curSelList = &list_;
    MutableCurrentState() = state;
  }
  ~TestRoot() {
    MutableCurrentState() = saved_;
    DisposeObj(root_);
  }
  TestRoot(const TestRoot&) = delete;
  TestRoot& operator=(const TestRoot&) = delete;

  ObjHandle handle() const { return root_; }

 private:
  CurrentState saved_ = Cur();
  ObjHandle root_;
  SelList list_;
};

}  // namespace calvora::test
