#include "core/knowledge/encode.h"

#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"

namespace calvora {
namespace {

constinit ObjTypeTable<EncodeFn> gEncodeTable{UnEncode};

}  // namespace

void UnEncode(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i)) EncodeObj(GetChild(node, i));
}

void EncodeObj(ObjHandle node) {
  if (node) gEncodeTable[TypeOf(node)](node);
}

bool InstallEncodeHandler(char type, EncodeFn fn) { return gEncodeTable.Install(type, fn); }

}  // namespace calvora
