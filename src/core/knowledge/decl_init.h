// Start-up of the declarations module: the localised built-in names and the built-in
// references that MakeReal gives for an infinity.
#pragma once

namespace calvora {

void InitDeclarations();

}  // namespace calvora
