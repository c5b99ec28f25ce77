// The selection: the list of selected parts of the current notebook's expression tree. A
// selected part is a node with a range code saying which part of it is meant: the whole
// node, an insertion point next to it, a run of operands or characters, or a block of
// matrix cells.
//
// Every list operation works on the current notebook's list (core/current_state.h) unless a
// list is passed. The list types themselves are core's, so that every area reads them.
#pragma once
#include <cstdint>

#include "core/current_state.h"
#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {


// Range codes. -5 to -8 are reserved; no code from -8 to -1 is ever a run or a block.
inline constexpr std::int32_t kSelWhole = -1;
inline constexpr std::int32_t kSelWholeParens = -2;  // the node as an operand, parentheses too
inline constexpr std::int32_t kSelBefore = -3;       // insertion point before the node
inline constexpr std::int32_t kSelAfter = -4;        // insertion point after the node
// A run is start << 16 | end, the end in bits 0-14 and bit 15 the word-ended flag (a caret
// at the end of a name after a space was typed there).
inline constexpr std::int32_t kSelWordEnded = 0x8000;
inline constexpr std::int32_t kSelRunEndMask = 0x7FFF;
inline constexpr int kMaxRunIndex = 0x7FFF;

// A run code. Start and end are clamped to 0...0x7FFF, so a run is never read as one of the
// negative codes.
std::int32_t RunRange(int start, int end, bool wordEnded = false);
// True for a code that is a run (or a matrix block), not one of -1...-8.
inline bool IsRunRange(std::int32_t range) { return range >= 0; }

// Filling a caller's entry.
void SetSelRec(SelRec& entry, ObjHandle obj, std::int32_t range);
void SetSelRecRange(SelRec& entry, ObjHandle obj, int start, int end);

// Start and end element of the entry's range, given the element count of its node.
int SelStart(const SelRec& entry, int length);
int SelEnd(const SelRec& entry, int length);

// The list operations.
void ClearSelList(SelList& list);
// Copies the entries of `from` and its terminator, not the whole fixed-size list: the
// selection is saved around every key, and a copy of all its slots would cost more than the
// key itself.
void CopySelEntries(SelList& to, const SelList& from);

// A selection list to save the selection in around a key, borrowed for the scope's life
// from a pool (one list per nesting level) instead of made afresh: every key makes one, and
// setting up all its slots would cost more than the key. It starts empty.
class ScratchSelList {
 public:
  ScratchSelList();
  ~ScratchSelList();
  ScratchSelList(const ScratchSelList&) = delete;
  ScratchSelList& operator=(const ScratchSelList&) = delete;
  SelList& get() { return *list_; }

 private:
  SelList* list_;
};
// Whether b lies in a: b is a or below it, or a is an item and b's item lies in a's outline
// subtree in the same container.
bool ObjContains(ObjHandle a, ObjHandle b);
// Adds the part unless an entry overlaps it (then nothing changes). 822 when 250 entries are
// there. A null node does nothing.
void Select(ObjHandle obj, std::int32_t range);
// Removes an entry that overlaps the part, else adds the part as Select does.
void ToggleSelect(ObjHandle obj, std::int32_t range);
void ToggleSelectRange(ObjHandle obj, int start, int end);
// Removes the first entry whose node is obj or lies below it.
void Unselect(ObjHandle obj);
// Ends text editing, erases the highlight and empties the current list.
void ClearSelection();
// Copies of the whole list (entries and terminator) into and out of a caller's buffer.
void SaveSelection(SelList& buffer);
void RestoreSelection(const SelList& buffer);
// After a paste: every entry's node is laid out again; entries whose node or an ancestor
// is hidden are removed.
void RefreshSelectionAfterPaste();
// The notebook item that holds obj (null after the check "GetSelProp detached").
ObjHandle GetSelProp(ObjHandle obj);

// The current notebook's list, or null when there is no current notebook.
SelList* CurrentSelList();

}  // namespace calvora
