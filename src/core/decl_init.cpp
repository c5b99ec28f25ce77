#include "core/decl_init.h"

#include "core/builtin_table.h"
#include "core/constructors.h"
#include "core/declare.h"
#include "core/independence.h"
#include "core/matcher.h"

namespace calvora {

void InitDeclarations() {
  InitBuiltinNames();
  SetMatchConstantTest(IsIndependentConstant);
  SetBuiltinRefMaker(GetBuiltin);
}

}  // namespace calvora
