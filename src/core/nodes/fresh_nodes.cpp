#include "core/nodes/fresh_nodes.h"

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_types.h"

namespace calvora {

void RefuseFreshSlot(ObjHandle node) {
  CALVORA_INTERNAL_CHECK("FreshNode's slot");
  DisposeObjHandle(node);
  RaiseError(0);
}

void RefuseFreshLeafCopy() {
  CALVORA_INTERNAL_CHECK("FreshLeafCopy of an operator");
  RaiseError(0);
}

}  // namespace calvora
