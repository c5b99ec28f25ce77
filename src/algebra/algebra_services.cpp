#include "algebra/algebra_services.h"

#include "calc/calc_messages.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"

namespace calvora {

// Without the editing layer only whole nodes can be cut and pasted.
ObjHandle AlgebraServices::ExtractSel(ObjHandle obj, std::int32_t range) {
  if (range != -1 && range != -2) RaiseError(0);
  return DupObj(obj);
}

ObjHandle AlgebraServices::ReplaceSel(ObjHandle obj, std::int32_t range, ObjHandle replacement) {
  if (range != -1 && range != -2) {
    DisposeObj(replacement);
    RaiseError(0);
  }
  DisposeObj(obj);
  return replacement;
}

// Tables and graphs belong to the graphs layer: without it these commands are not available.
bool AlgebraServices::TableValues(ObjHandle, std::vector<std::complex<double>>*) {
  RaiseError(kMsgNotImplemented);
}

ObjHandle AlgebraServices::NewTableOfValues(const std::vector<std::complex<double>>&) {
  RaiseError(kMsgNotImplemented);
}

void AlgebraServices::GraphSolutions(ObjHandle, ObjHandle, ObjHandle, ObjHandle) {
  RaiseError(kMsgNotImplemented);
}

void AlgebraServices::Graph1DInequality(ObjHandle, ObjHandle, ObjHandle) {
  RaiseError(kMsgNotImplemented);
}

void AlgebraServices::Graph2DInequalities(ObjHandle, const std::vector<ObjHandle>&, ObjHandle,
                                          ObjHandle) {
  RaiseError(kMsgNotImplemented);
}

}  // namespace calvora
