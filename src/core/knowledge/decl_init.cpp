#include "core/knowledge/decl_init.h"

#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"

namespace calvora {

void InitDeclarations() {
  InitBuiltinNames();
  SetBuiltinRefMaker(GetBuiltin);
}

}  // namespace calvora
