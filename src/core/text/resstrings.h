// The string table and the embedded data resources.
//
// Every user-visible text is a string-table entry fetched by its message number. Texts are
// bytes in the ANSI code page (CP949), NUL-terminated.
#pragma once
#include <cstddef>

namespace calvora {

// The text of message `number`, or nullptr when the table has none. The pointer stays valid
// and its text unchanged for the rest of the run, so callers may keep it. Each text is
// copied once; later look-ups of the same number (found or not) cost one map look-up.
const char* GetResString(int number);

// Start-up and shutdown steps of the pool of loaded texts. GetResString works before
// InitStringPool too, and every text stays valid after FreeStringPool.
void InitStringPool();
void FreeStringPool();

// A data resource held by the caller: the bytes and their size (null data and size 0 when
// the resource does not exist). The bytes are part of the program and are never written.
struct RcData {
  const char* data = nullptr;
  std::size_t size = 0;
};

// The data resource with a numeric identifier; it is looked for under the name "rcdata/ID"
// (for example "rcdata/11007").
RcData LoadRcData(int id);
// The data resource with a name; it is looked for under "rcdata/NAME"
// (for example "rcdata/KeystrokeTable").
RcData LoadRcDataByName(const char* name);
// Lets go of a holder filled by LoadRcData or LoadRcDataByName.
void ReleaseResource(RcData& holder);

}  // namespace calvora
