// The encode pass visitor: dispatches on the node's type through the encode table, whose
// handlers the encoding module installs.
#pragma once
#include "core/handle.h"

namespace calvora {

using EncodeFn = void (*)(ObjHandle node);
void EncodeObj(ObjHandle node);
// The default entry: encodes the node's operands and leaves the node as it is.
void UnEncode(ObjHandle node);
bool InstallEncodeHandler(char type, EncodeFn fn);

}  // namespace calvora
