// Clicks on a data table in the notebook, at a point in the notebook's coordinates (those
// of the table's absolute box): the open/close triangle, the four buttons, and the cells,
// which move the cell editor there.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

enum class TableClickResult {
  kNotHandled,  // not on a part of the table that takes clicks: the caller goes on as usual
  kHandled,     // the click was used up here
  kToEditor,    // the editor was put on a cell: the click goes on to it to place the caret
};

// Which part of an open table a point falls on.
struct TableHit {
  enum Part { kNone, kTriangle, kButton, kCell } part = kNone;
  int button = -1;                       // 0 save, 1 load, 2 copy, 3 paste
  std::int32_t cell = -1;                // the cell index (see table_node.h)
};
// The part under the point, relative to the table's box.
TableHit HitTable(ObjHandle table, Point local);

// A left click: the triangle (tracked; on release inside it the table opens or closes, the
// cell edit ends and the views are laid out again), a button (tracked; its action on
// release), a cell (the editor moves there). A closed table takes nothing but the triangle.
TableClickResult TableClick(ObjHandle table, Point where);
// A right click: on a cell the editor moves there, so that the editor's menu acts on it.
TableClickResult TableRClick(ObjHandle table, Point where);

}  // namespace calvora
