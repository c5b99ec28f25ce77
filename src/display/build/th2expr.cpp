// Placeholder until the builder lands: every expression gives an empty row.
#include "display/build/th2expr.h"

#include "display/objects/row.h"

namespace calvora {

std::unique_ptr<eExpr> Th2Expr(ObjHandle, const Th2ExprOptions&) {
  return NewEmptySimpString();
}

}  // namespace calvora
