#include "calc/calc_services.h"

#include "calc/calc_messages.h"
#include "core/errors.h"

namespace calvora {

void CalcServices::CalcTableValue(ObjHandle /*argument*/, ObjHandle table) {
  RaiseErrorWithObj(kMsgCalcNotReal, table);
}

}  // namespace calvora
