// The owner of a tree that is not (yet) in a node: it frees the tree when it goes out of
// scope, so an error raised while the tree is being built or used loses nothing and leaks
// nothing. Ownership moves with the owner; release() hands the tree over explicitly where it
// passes into a node or back to a caller.
#pragma once
#include <utility>
#include <vector>

#include "core/handle.h"
#include "core/nodes/obj_lifetime.h"

namespace calvora {

class UniqueTree {
 public:
  UniqueTree() = default;
  explicit UniqueTree(ObjHandle tree) : tree_(tree) {}
  ~UniqueTree() { DisposeObj(tree_); }

  UniqueTree(UniqueTree&& other) noexcept : tree_(other.release()) {}
  UniqueTree& operator=(UniqueTree&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueTree(const UniqueTree&) = delete;
  UniqueTree& operator=(const UniqueTree&) = delete;

  // The tree, still owned here.
  ObjHandle get() const { return tree_; }
  explicit operator bool() const { return static_cast<bool>(tree_); }

  // Gives the tree up: the caller owns it from now on.
  [[nodiscard]] ObjHandle release() { return std::exchange(tree_, kNoObj); }
  // Frees the tree held and takes the new one.
  void reset(ObjHandle tree = kNoObj) {
    ObjHandle old = std::exchange(tree_, tree);
    if (old != tree) DisposeObj(old);
  }

 private:
  ObjHandle tree_ = kNoObj;
};

// Gives up the trees of all the owners, in their order (the owners are left empty): the
// caller owns the trees from now on. Nothing is given up if the list cannot be made.
inline std::vector<ObjHandle> ReleaseAll(std::vector<UniqueTree>& owners) {
  std::vector<ObjHandle> trees;
  trees.reserve(owners.size());
  for (UniqueTree& owner : owners) trees.push_back(owner.release());
  return trees;
}

}  // namespace calvora
