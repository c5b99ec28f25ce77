#include "core/nodes/ostack.h"

#include "core/errors.h"

namespace calvora {

oStack::~oStack() {
  // Unlinks one at a time so that a long stack does not recurse in the destructors.
  while (top_) top_ = std::move(top_->next);
}

void oStack::push(ObjHandle h) {
  auto link = std::make_unique<Link>();
  link->handle = h;
  link->next = std::move(top_);
  top_ = std::move(link);
}

ObjHandle oStack::pop() {
  if (!top_) {
    CALVORA_INTERNAL_CHECK("!empty()");
    return kNoObj;
  }
  ObjHandle h = top_->handle;
  top_ = std::move(top_->next);
  return h;
}

bool oStack::find(ObjHandle h) const {
  for (const Link* l = top_.get(); l; l = l->next.get())
    if (l->handle == h) return true;
  return false;
}

}  // namespace calvora
