#include "algebra/big_expansion.h"

namespace calvora {

int ConfirmBigExpansion(ObjHandle, std::uint8_t*, bool) { return kBigExpansionYes; }

void PrepBigExpansionDialog() {}

}  // namespace calvora
