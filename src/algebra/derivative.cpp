#include "algebra/derivative.h"

#include "core/obj_lifetime.h"

namespace calvora {

ObjHandle DerivativeOf(ObjHandle expression, ObjHandle variable) {
  (void)variable;
  return DupObj(expression);
}

}  // namespace calvora
