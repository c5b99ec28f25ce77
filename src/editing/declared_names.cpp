#include "editing/declared_names.h"

#include "core/core_services.h"
#include "core/current_state.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"

namespace calvora {

ObjHandle GetNameFromKeyNum(std::int32_t code, bool* isFunction) {
  if (isFunction) *isFunction = false;
  ObjHandle root = Cur().curRoot;
  if (!root) {
    CALVORA_INTERNAL_CHECK("GetNameFromKeyNum");
    return kNoObj;
  }
  int wanted = code & 0xFF;
  int number = 0;
  for (int i = FirstProp(root); i < ChildCount(root) && number < kMaxNameNumbers; ++i) {
    ObjHandle item = GetChild(root, i);
    if (TypeOf(item) != 'V') continue;
    if (number++ != wanted) continue;
    if (isFunction) *isFunction = DeclClassOf(item) == kClassFunction;
    return GetChild(item, 0);
  }
  return kNoObj;
}

}  // namespace calvora
