// A singly linked stack of node handles (a notebook's graph redraw queue is one).
#pragma once
#include <memory>

#include "core/handle.h"

namespace calvora {

class oStack {
 public:
  oStack() = default;
  ~oStack();
  oStack(const oStack&) = delete;
  oStack& operator=(const oStack&) = delete;

  bool isEmpty() const { return top_ == nullptr; }
  void push(ObjHandle h);
  // The top handle, removed; on an empty stack the internal check "!empty()" and no handle.
  ObjHandle pop();
  // Whether the handle is on the stack.
  bool find(ObjHandle h) const;

 private:
  struct Link {
    ObjHandle handle;
    std::unique_ptr<Link> next;
  };
  std::unique_ptr<Link> top_;
};

}  // namespace calvora
