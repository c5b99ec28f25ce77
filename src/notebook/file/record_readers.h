// The readers of the record letters of the notebook text format.
#pragma once
#include <cstdint>
#include <vector>

#include "core/handle.h"

namespace calvora {

// Reads the letter after a tilde and runs its reader for the selected place.
void ReadRecord(ObjHandle entry, std::int32_t range);
// A declaration keeps its operand as typed (the knowledge build does not rewrite it), and
// typing a name before a bracket there may or may not make an application, by what was
// declared at that moment; the text of an application of a name, "name(operand)", types a
// product when read back. So after a read each such application in a declaration becomes
// that product: what the notebook holds is what its save reads back as. (A declaration of
// either declares nothing: only a name is declared.)
// A statement's level is read against the item above it, at most one deeper (the first item
// at level 0); records that change an item's level after the items below it were read can
// leave a deeper step, which the next read would flatten. After a read the levels are made
// what they read back as, from the top of each container down.
// Both are done after a read, by one walk over the items of the container and its theories.
void ItemsAsTheyRead(ObjHandle container);
// Notes collected during a read (700, 780, 838, 839).
std::vector<int>& ReaderNotes();
// Reads a "~v" line's fields (after "~v") and sets the version flags.
void ReadNotebookVersion();
// The author stamp, up to the next tilde (pushed back) or the end.
void ReadNotebookStamp(char* name, char* address, std::size_t size);
struct WindowPlacement;
void ReadWindowPlacement(WindowPlacement& placement);
// The scramble stream of a locked body is dropped (at the end of a read, whatever happened).
void EndLockedBody();

}  // namespace calvora
