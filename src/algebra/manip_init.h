// Start-up and shutdown of the symbolic engine: the calculator's value stack, the
// predefined names, and the work arrays of the manipulation engine, which are allocated
// once for up to 251 selected statements.
#pragma once
#include <cstdint>

#include "algebra/manip_env.h"
#include "core/handle.h"

namespace calvora {

inline constexpr int kManipWorkEntries = 251;

// The five arrays one command works in: per selection entry its statement, the statement
// the part is changed in (the statement itself, or its new conclusion), the entry, the
// node that replaced the part, and whether that statement changed.
struct ManipWorkArrays {
  ObjHandle sources[kManipWorkEntries];
  ObjHandle targets[kManipWorkEntries];
  ManipSel entries[kManipWorkEntries];
  ObjHandle placed[kManipWorkEntries];
  std::uint8_t changed[kManipWorkEntries];
};

// The module initialiser (third of the start-up list) and its finaliser. InitManip may run
// again after FreeManip.
void InitManip();
void FreeManip();
// The arrays (made by InitManip; made on first use when start-up did not run).
ManipWorkArrays& ManipWork();

// What the shell's start-up list needs to run InitManip and FreeManip at their places.
using ModuleRoutineSetter = void (*)(void (*routine)());
// Hands InitManip to the initialiser setter and FreeManip to the finaliser setter.
void InstallAlgebraModule(ModuleRoutineSetter setInitialiser, ModuleRoutineSetter setFinaliser);

}  // namespace calvora
