#include "graphs/tables/table_clicks.h"

#include "core/user_services.h"
#include "editing/editing_services.h"

#include <algorithm>

#include "core/core_services.h"
#include "core/nodes/obj.h"
#include "display/layout/obj_layout.h"
#include "editing/editing_services.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graphs_services.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_cells.h"
#include "graphs/tables/table_layout.h"
#include "graphs/tables/table_paste.h"
#include "notebook/notebook_layout.h"

namespace calvora {
namespace {

bool Inside(const Zone& z, Point p) { return p.x >= z.left && p.x < z.right && p.y >= z.top && p.y < z.bottom; }

Zone Offset(Zone z, const Zone& by) {
  z.left += by.left, z.right += by.left, z.top += by.top, z.bottom += by.top;
  return z;
}

Zone Grown(Zone z, int by) { return Zone{z.left - by, z.top - by, z.right + by, z.bottom + by, 0, 0}; }

int TableWidth(ObjHandle table) {
  const Zone& box = ObjPtr(table)->box;
  return box.right - box.left;
}

std::int32_t DomainCellAt(ObjHandle table, const TableMeasures& m, Point p) {
  const Zone start = CellBox(table, m, kTableEditStart);
  const Zone end = CellBox(table, m, kTableEditEnd);
  const int row = (p.y - start.top) / m.row;
  const bool right = p.x >= end.left - m.text;
  if (row == 0) return right ? kTableEditEnd : kTableEditStart;
  if (row == 1) return right ? kTableEditStep : kTableEditCount;
  return kTableEditNone;  // the range row is shown, not edited
}

std::int32_t ValueCellAt(ObjHandle table, const TableMeasures& m, Point p) {
  const std::int32_t count = TableCount(table);
  if (count <= 0) return kTableEditNone;
  const int top = FirstValueTop(table, m);
  const std::int32_t row = std::clamp<std::int32_t>((p.y - top) / m.row, 0, count - 1);
  if (!IsComplexTable(table)) return row;
  return p.x >= CellBox(table, m, 0).right ? 2 * row + 1 : 2 * row;
}

void RunButton(ObjHandle table, int button) {
  switch (button) {
    case 0: SaveTableValues(table); break;
    case 1: LoadTableValues(table); break;
    case 2: CopyTableValues(table); break;
    case 3: PasteTableValues(table); break;
    default: break;
  }
}

void ToggleOpen(ObjHandle table, const Zone& triangle) {
  GetUserServices().InvertZone(triangle);
  BeginCellEdit(table, kTableEditNone);
  TableDataOf(table)->flags ^= kTableOpen;
  GetCoreServices().MarkNotebookChanged(nullptr);
  GetCoreServices().InvalChange(table);
  GetCoreServices().RelayoutNotebook(nullptr);
  UpdateViews(kNoObj, -1);
}

// The editor moves to the cell (a new edit only when it is another cell).
TableClickResult EditCell(ObjHandle table, std::int32_t cell) {
  if (cell == kTableEditNone) return TableClickResult::kHandled;
  if (TableDataOf(table)->editIndex != cell) BeginCellEdit(table, cell);
  return TableClickResult::kToEditor;
}

}  // namespace

TableHit HitTable(ObjHandle table, Point p) {
  TableHit hit;
  const TableData* d = TableDataOf(table);
  if (!d) return hit;
  const TableMeasures m = KeptMeasures(table);
  if (Inside(Grown(TriangleBox(table, m), m.line), p) && GraphIconsShown()) {
    hit.part = TableHit::kTriangle;
    return hit;
  }
  if (!(d->flags & kTableOpen) || p.y < d->headerHeight) return hit;
  const int width = TableWidth(table);
  if (p.y < d->headerHeight + m.text + 6) {
    const int each = std::max(1, (width - 2 * m.text) / 4);
    const int b = (p.x - m.text) / each;
    if (p.x >= m.text && b >= 0 && b < 4) {
      hit.part = TableHit::kButton;
      hit.button = b;
    }
    return hit;
  }
  const Zone start = CellBox(table, m, kTableEditStart);
  if (p.y < start.top) return hit;
  hit.cell = p.y < FirstValueTop(table, m) - m.scale / 4 ? DomainCellAt(table, m, p) : ValueCellAt(table, m, p);
  if (hit.cell != kTableEditNone) hit.part = TableHit::kCell;
  return hit;
}

TableClickResult TableClick(ObjHandle table, Point where) {
  Zone box;
  if (!IsTable(table) || !GetObjAbsBox(table, &box)) return TableClickResult::kNotHandled;
  const TableHit hit = HitTable(table, Point{where.x - box.left, where.y - box.top});
  const TableMeasures m = KeptMeasures(table);
  switch (hit.part) {
    case TableHit::kTriangle: {
      const Zone triangle = Offset(Grown(TriangleBox(table, m), m.line), box);
      if (GetUserServices().TrackButtonPress(triangle)) ToggleOpen(table, triangle);
      return TableClickResult::kHandled;
    }
    case TableHit::kButton: {
      const Zone button = Offset(TableButtonBox(table, m, TableWidth(table), hit.button), box);
      if (GetUserServices().TrackButtonPress(button)) RunButton(table, hit.button);
      return TableClickResult::kHandled;
    }
    case TableHit::kCell:
      return EditCell(table, hit.cell);
    case TableHit::kNone:
      break;
  }
  const bool open = TableDataOf(table)->flags & kTableOpen;
  return open && where.y - box.top >= TableDataOf(table)->headerHeight ? TableClickResult::kHandled
                                                                        : TableClickResult::kNotHandled;
}

TableClickResult TableRClick(ObjHandle table, Point where) {
  Zone box;
  if (!IsTable(table) || !GetObjAbsBox(table, &box)) return TableClickResult::kNotHandled;
  const TableHit hit = HitTable(table, Point{where.x - box.left, where.y - box.top});
  if (hit.part != TableHit::kCell) return TableClickResult::kNotHandled;
  return EditCell(table, hit.cell);
}

}  // namespace calvora
