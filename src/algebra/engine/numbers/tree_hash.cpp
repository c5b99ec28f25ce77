#include "algebra/engine/numbers/tree_hash.h"

#include <bit>
#include <functional>
#include <string_view>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

}  // namespace

std::uint64_t HashTree(ObjHandle tree) {
  if (!tree) return 0x51ed27;
  if (!IsNode(tree)) return 0x7f4a7c;
  char type = TypeOf(tree);
  std::uint64_t h = Mix(static_cast<unsigned char>(type), static_cast<std::uint64_t>(ChildCount(tree)));
  if (IsLeaf(tree)) {
    switch (type) {
      case kObjInteger: return Mix(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(IntValue(tree))));
      case kObjReal: return Mix(h, std::bit_cast<std::uint64_t>(RealValue(tree) + 0.0));
      case kObjVarRef: return Mix(h, reinterpret_cast<std::uintptr_t>(RefDecl(tree).cell));
      default: break;
    }
    if (IsTextLeaf(tree)) return Mix(h, std::hash<std::string_view>{}(LeafText(tree)));
    return h;
  }
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) h = Mix(h, HashTree(GetChild(tree, i)));
  return h;
}

std::uint64_t HashTrees(const std::vector<ObjHandle>& trees) {
  std::uint64_t h = trees.size();
  for (ObjHandle t : trees) h = Mix(h, HashTree(t));
  return h;
}

}  // namespace calvora
