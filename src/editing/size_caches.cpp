#include "editing/size_caches.h"

#include "core/nodes/obj.h"

namespace calvora {

void ClearSizeCachesUp(ObjHandle node) {
  for (ObjHandle n = node; IsNode(n); n = ParentOf(n)) SetFlags(n, 0, kFlagSizeCached);
}

}  // namespace calvora
