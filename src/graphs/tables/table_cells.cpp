#include "graphs/tables/table_cells.h"

#include <cmath>
#include <cstring>

#include "algebra/commands/steps/recompute.h"
#include "core/core_services.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/user_services.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/selection.h"
#include "graphs/graphs_services.h"
#include "graphs/model/table_node.h"
#include "notebook/notebook_layout.h"

namespace calvora {
namespace {

ObjHandle Editor(ObjHandle table) { return GetChild(table, kTableEditorSlot); }

std::string EditorText(ObjHandle table) {
  ObjHandle editor = Editor(table);
  return editor && TypeOf(editor) == kObjNumber ? LeafText(editor) : "";
}

void SetEditorText(ObjHandle table, const std::string& text) {
  ObjHandle editor = Editor(table);
  if (editor && TypeOf(editor) == kObjNumber) SetLeafText(editor, text.c_str());
}

// The table's box is laid out again and what moved is drawn again.
void Relayout(ObjHandle table) { GetCoreServices().InvalChange(table); }

// Selects the editor's whole text, so that typing replaces it.
void SelectEditor(ObjHandle table) {
  ClearSelection();
  Select(Editor(table), kSelWhole);
}

// The value was added or removed: the dependants are told and the table is drawn again.
void ValuesChanged(ObjHandle table) {
  PropChanged(table);
  GetCoreServices().MarkNotebookChanged(nullptr);
  Relayout(table);
}

// The count typed: a whole number of values from 0 to the largest table, else refused.
bool CountInRange(double v) {
  return std::isfinite(v) && v >= 0 && v <= kMaxTableValues && v == std::floor(v);
}

void StoreCount(ObjHandle table, double v) {
  if (!CountInRange(v)) {
    SetEditorText(table, TableCellText(table, kTableEditCount));
    GetUserServices().ShowError(kMsgTableCountNotWhole);
    return;
  }
  // The slots of a grown count are undefined, never what a smaller count left behind.
  SetTableCount(table, static_cast<std::int32_t>(v), true);
  ValuesChanged(table);
  UpdateViews(kNoObj, -1);
}

void StoreValue(ObjHandle table, std::int32_t k, double v) {
  if (!IsComplexTable(table)) {
    if (k < TableCount(table)) SetTableValue(table, k, v);
    return;
  }
  const std::int32_t value = k / 2;
  if (value >= TableCount(table)) return;
  std::complex<double> z = TableComplexValue(table, value);
  if (k % 2 == 0)
    z.real(v);
  else
    z.imag(v);
  SetTableComplexValue(table, value, z.real(), z.imag());
}

// Stores v into the cell by its index.
void StoreCell(ObjHandle table, std::int32_t index, double v) {
  TableData* d = TableDataOf(table);
  switch (index) {
    case kTableEditStart:
      d->start = v;
      break;
    case kTableEditEnd:
      // With one value (or none) there is no step to the end: the end is the start itself.
      if (d->count >= 2) d->step = (v - d->start) / (d->count - 1);
      break;
    case kTableEditCount:
      StoreCount(table, v);
      return;
    case kTableEditStep:
      d->step = v;
      break;
    default:
      if (index >= 0) StoreValue(table, index, v);
      break;
  }
  ValuesChanged(table);
}

// The editor's selection entry (its whole text when it is not selected).
SelRec EditorEntry(ObjHandle editor) {
  if (SelList* list = CurrentSelList())
    for (int i = 0; list->slots[i].obj; ++i)
      if (list->slots[i].obj == editor) return list->slots[i];
  return SelRec{editor, kSelWhole};
}

void ReplaceAndStore(ObjHandle table, const std::string& text) {
  SetEditorText(table, text);
  SelectEditor(table);
  TableDataOf(table)->flags |= kTableEditPending;
  CommitCellEdit(table);
}

// Removes value k (the pair of a complex table), moving the later values up.
void DeleteValue(ObjHandle table, std::int32_t value) {
  const std::int32_t n = TableCount(table);
  const bool complex = IsComplexTable(table);
  for (std::int32_t k = value; k + 1 < n; ++k) {
    if (complex) {
      const std::complex<double> z = TableComplexValue(table, k + 1);
      SetTableComplexValue(table, k, z.real(), z.imag());
    } else {
      SetTableValue(table, k, TableValue(table, k + 1));
    }
  }
  SetTableCount(table, n - 1, false);
}

}  // namespace

bool IsDomainCell(std::int32_t index) { return index >= kTableEditStart && index <= kTableEditStep; }

std::int32_t TableValueCells(ObjHandle table) {
  return IsComplexTable(table) ? 2 * TableCount(table) : TableCount(table);
}

double TableCellNumber(ObjHandle table, std::int32_t index) {
  const TableData* d = TableDataOf(table);
  if (!d) return std::nan("");
  switch (index) {
    case kTableEditStart: return d->start;
    case kTableEditEnd: return d->start + (d->count - 1.0) * d->step;
    case kTableEditCount: return d->count;
    case kTableEditStep: return d->step;
    default: break;
  }
  if (index < 0 || index >= TableValueCells(table)) return std::nan("");
  if (!IsComplexTable(table)) return TableValue(table, index);
  const std::complex<double> z = TableComplexValue(table, index / 2);
  return index % 2 == 0 ? z.real() : z.imag();
}

std::string TableCellText(ObjHandle table, std::int32_t index) {
  return RealToText(TableCellNumber(table, index), false, RealTextMode::kDisplay);
}

bool CellEditPending(ObjHandle table) {
  const TableData* d = TableDataOf(table);
  if (!d || d->editIndex == kTableEditNone) return false;
  return (d->flags & kTableEditPending) || EditorText(table) != TableCellText(table, d->editIndex);
}

void BeginCellEdit(ObjHandle table, std::int32_t index) {
  CommitCellEdit(table);
  TableData* d = TableDataOf(table);
  if (!d) return;
  d->editIndex = index;
  d->flags &= static_cast<std::uint8_t>(~kTableEditPending);
  if (index != kTableEditNone) SetEditorText(table, TableCellText(table, index));
  Relayout(table);
}

void CommitCellEdit(ObjHandle table) {
  TableData* d = TableDataOf(table);
  if (!d) return;
  const bool pending = CellEditPending(table);
  d->flags &= static_cast<std::uint8_t>(~kTableEditPending);
  if (!pending) return;
  StoreCell(table, d->editIndex, ParseNumText(EditorText(table).c_str()));
}

void DropCellEdit(ObjHandle table) {
  TableData* d = TableDataOf(table);
  if (!d) return;
  d->editIndex = kTableEditNone;
  d->flags &= static_cast<std::uint8_t>(~kTableEditPending);
}

std::int32_t NextTableCell(ObjHandle table, std::int32_t index) {
  if (index >= kTableEditStart && index < kTableEditStep) return index + 1;
  if (index == kTableEditStep || index < 0) return 0;
  return index + 1 <= TableValueCells(table) ? index + 1 : TableValueCells(table);
}

void MoveToNextCell(ObjHandle table) {
  CommitCellEdit(table);
  TableData* d = TableDataOf(table);
  if (!d) return;
  const std::int32_t next = NextTableCell(table, d->editIndex);
  if (next >= TableValueCells(table)) {
    // A new undefined value takes the cell.
    GetCoreServices().UndoSaveReplace(table);
    SetTableCount(table, TableCount(table) + 1, true);
    ValuesChanged(table);
  }
  BeginCellEdit(table, next);
  SelectEditor(table);
}

bool IsNextCellKey(std::int32_t code) {
  return code == ',' || code == ' ' || code == ';' || code == kCharTab ||
         code == kCodeNextPlaceholder || code == kCodeMatrixRow;
}

void TableCellKey(std::int32_t code, ObjHandle editor) {
  ObjHandle table = ParentOf(editor);
  if (!IsTable(table)) return;
  if (code == '?') {
    ReplaceAndStore(table, "?");
  } else if (code == static_cast<unsigned char>(kInfinitySign)) {
    const bool negative = EditorText(table).rfind('-', 0) == 0;
    ReplaceAndStore(table, negative ? std::string("-") + kInfinitySign : std::string(1, kInfinitySign));
  } else if (code == '-') {
    SelRec entry = EditorEntry(editor);
    TypeIntoName(entry, '-');
    TableDataOf(table)->flags |= kTableEditPending;
    CommitCellEdit(table);
  } else if (IsNextCellKey(code)) {
    MoveToNextCell(table);
  } else {
    const SelRec entry = EditorEntry(editor);
    Select(entry.obj, entry.range);
  }
}

void TableCellDelete(ObjHandle table) {
  TableData* d = TableDataOf(table);
  if (!d || d->editIndex == kTableEditNone) return;
  if (!EditorText(table).empty()) {
    SetEditorText(table, "");
    d->flags |= kTableEditPending;
    Relayout(table);
    SelectEditor(table);
    return;
  }
  if (IsDomainCell(d->editIndex)) {
    ReplaceAndStore(table, "?");
    return;
  }
  const std::int32_t cell = d->editIndex;
  const std::int32_t value = IsComplexTable(table) ? cell / 2 : cell;
  GetCoreServices().UndoSaveReplace(table);
  // The emptied cell is dropped, not stored.
  d->flags &= static_cast<std::uint8_t>(~kTableEditPending);
  d->editIndex = kTableEditNone;
  DeleteValue(table, value);
  ValuesChanged(table);
  const std::int32_t first = IsComplexTable(table) ? 2 * value : value;
  BeginCellEdit(table, first == 0 ? kTableEditStep : first - 1);
  SelectEditor(table);
}

}  // namespace calvora
