// The arrow keys: the caret moves structurally first (into a node at its near end, by one
// character in a text, to the neighbouring operand of a sum, out of a node at its edge), then
// by geometry from the centre of its highlight: the nearest operand box in that direction,
// climbing to the notebook's statements for up and down.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "display/layout/obj_layout.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/keys/key_handlers.h"
#include "editing/selection_matrix.h"

namespace calvora {
namespace {

enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

bool HasText(ObjHandle node) {
  char t = TypeOf(node);
  return t == kObjName || t == kObjNumber;
}
int TextLength(ObjHandle node) { return static_cast<int>(std::strlen(LeafText(node))); }
bool Enterable(char t) { return t && std::strchr("(%$|", t) != nullptr; }

SelRec Rec(ObjHandle node, std::int32_t range) { return SelRec{node, range}; }

ObjHandle FirstOperand(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i)) return GetChild(node, i);
  return kNoObj;
}
ObjHandle LastOperand(ObjHandle node) {
  for (int i = ChildCount(node) - 1; i >= FirstChildIndex(node); --i)
    if (IsOperandSlot(node, i)) return GetChild(node, i);
  return kNoObj;
}
ObjHandle Sibling(ObjHandle node, int step) {
  ObjHandle parent = ParentOf(node);
  for (int i = IndexInParent(node) + step; i >= FirstChildIndex(parent) && i < ChildCount(parent);
       i += step) {
    ObjHandle s = GetChild(parent, i);
    if (IsOperandSlot(parent, i) && !(FlagsOf(s) & kFlagHidden)) return s;
  }
  return kNoObj;
}

bool Centre(ObjHandle node, int* x, int* y) {
  Zone z;
  if (!GetObjAbsBox(node, &z) || z.right < z.left || z.bottom < z.top) return false;
  *x = (z.left + z.right) / 2;
  *y = (z.top + z.bottom) / 2;
  return true;
}

// Where the caret is: the centre of the entry's highlight rectangle, else of its node's box.
bool StartPoint(const SelRec& from, Point* p) {
  Zone r;
  if (GetHiliteRect(from.obj, from.range, &r)) {
    *p = Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return true;
  }
  return Centre(from.obj, &p->x, &p->y);
}

// Operands the caret never lands in: hidden ones and empty case theories. (A graph whose
// details are not shown has no laid-out operands, so nothing inside it is found.)
bool Passed(ObjHandle c) {
  if (FlagsOf(c) & kFlagHidden) return true;
  return TypeOf(c) == kObjCaseTheory && FirstProp(c) >= ChildCount(c);
}

struct Candidate {
  ObjHandle node = kNoObj;
  int dx = 0, dy = 0;  // distances from the start point, dy along the direction
};

// The operands of the container in the direction, best first, by the rules of each
// direction: left and right take operands less than 10 units off the start point's line and
// prefer one nearer both across and along; up and down take operands more than 3 units
// away vertically and prefer the one nearer vertically (outside the root theory only when it
// is also nearer across, or lies more below or above than aside). Ties go to the one nearer
// across.
std::vector<Candidate> Candidates(ObjHandle container, ObjHandle left, Point p, int direction,
                                  bool inside = false) {
  bool vertical = direction == kUp || direction == kDown;
  bool root = TypeOf(container) == kObjMainTheory;
  std::vector<Candidate> found;
  for (int i = FirstChildIndex(container); i < ChildCount(container); ++i) {
    ObjHandle c = GetChild(container, i);
    if (!IsOperandSlot(container, i) || c == left || Passed(c)) continue;
    int x = 0, y = 0;
    if (!Centre(c, &x, &y)) continue;
    Candidate k{c, 0, 0};
    if (vertical) {
      k.dy = direction == kUp ? p.y - y : y - p.y;
      k.dx = std::abs(x - p.x);
      if (k.dy <= 3) continue;
    } else {
      k.dy = direction == kLeft ? p.x - x : x - p.x;  // along the move
      k.dx = std::abs(y - p.y);                       // off the line
      if (k.dy <= 0 || k.dx >= 10) continue;
    }
    found.push_back(k);
  }
  auto better = [&](const Candidate& a, const Candidate& b) {
    if (!vertical) return (a.dy < b.dy && a.dx < b.dx) || (a.dy == b.dy && a.dx < b.dx);
    // Inside a candidate already chosen the nearest row wins: parts less than 4 units apart
    // vertically stand in one row, and there the nearer one across.
    if (inside) return std::abs(a.dy - b.dy) <= 3 ? a.dx < b.dx : a.dy < b.dy;
    if (a.dy == b.dy) return a.dx < b.dx;
    return a.dy < b.dy && (root || a.dx < b.dx || a.dy > a.dx);
  };
  // The best so far is replaced only by a better one, scanning in operand order; the others
  // follow, nearest along the move first, for when the best holds nowhere to land.
  if (found.empty()) return found;
  std::size_t best = 0;
  for (std::size_t i = 1; i < found.size(); ++i)
    if (better(found[i], found[best])) best = i;
  std::swap(found[0], found[best]);
  std::stable_sort(found.begin() + 1, found.end(),
                   [](const Candidate& a, const Candidate& b) { return a.dy < b.dy; });
  return found;
}

// Up or down into a candidate: its operands in the direction are searched, the nearest row
// first (nearest across when they stand level with the start point); a leaf, or a node none of whose operands is laid out, gets the
// caret before it.
bool Enter(ObjHandle node, Point p, int direction, SelRec* to, int depth = 0) {
  if (!IsLeaf(node) && depth < 64) {
    std::vector<Candidate> inner = Candidates(node, kNoObj, p, direction, true);
    if (inner.empty()) {  // operands level with the start point: the nearest across
      for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
        ObjHandle c = GetChild(node, i);
        int x = 0, y = 0;
        if (!IsOperandSlot(node, i) || Passed(c) || !Centre(c, &x, &y)) continue;
        inner.push_back(Candidate{c, std::abs(x - p.x), 0});
      }
      std::stable_sort(inner.begin(), inner.end(),
                       [](const Candidate& a, const Candidate& b) { return a.dx < b.dx; });
    }
    for (const Candidate& c : inner)
      if (Enter(c.node, p, direction, to, depth + 1)) return true;
    if (IsProp(node) || TypeOf(node) == kObjCaseTheory) return false;
  }
  if (IsProp(node)) return false;
  *to = CaretBefore(node);
  return true;
}

// Up and down: the nearest operand box of an enclosing container in that direction, the
// statements of the notebook last.
bool VerticalMove(const SelRec& from, int direction, SelRec* to) {
  Point p;
  if (!StartPoint(from, &p)) return false;
  for (ObjHandle left = from.obj, container = ParentOf(from.obj); container;
       left = container, container = ParentOf(container))
    for (const Candidate& c : Candidates(container, left, p, direction))
      if (Enter(c.node, p, direction, to)) return true;
  return false;
}

// Left or right across the node's edge: to the neighbouring operand of a sum, product or
// list; in any other parent to the nearest operand on that side at the caret's height;
// without one out of the parent at its edge.
bool CrossEdge(const SelRec& from, int direction, SelRec* to) {
  ObjHandle node = from.obj;
  ObjHandle parent = ParentOf(node);
  if (!parent || IsProp(parent)) return false;
  ObjHandle next = kNoObj;
  if (IsRunNary(parent)) {
    next = Sibling(node, direction == kLeft ? -1 : 1);
  } else {
    Point p;
    if (StartPoint(from, &p)) {
      std::vector<Candidate> found = Candidates(parent, node, p, direction);
      if (!found.empty()) next = found.front().node;
    } else {
      next = Sibling(node, direction == kLeft ? -1 : 1);
    }
  }
  if (next) {
    *to = direction == kLeft ? CaretAfter(next) : CaretBefore(next);
    return true;
  }
  *to = Rec(parent, direction == kLeft ? kSelBefore : kSelAfter);
  return true;
}

bool MatrixMove(const SelRec& from, int direction, SelRec* to) {
  ObjHandle m = from.obj;
  int rows = 0, cols = 0;
  GetMatrixDims(m, &rows, &cols);
  if (rows <= 0 || cols <= 0) return false;
  if (from.range == kSelBefore && direction == kRight) {
    *to = CaretBefore(GetChild(m, 0));
    return true;
  }
  if (from.range == kSelAfter && direction == kLeft) {
    *to = CaretAfter(GetChild(m, cols - 1));
    return true;
  }
  if (!IsRunRange(from.range)) return false;
  MatrixRange b = SelMatrixRange(m, from.range);
  int h = b.endRow - b.firstRow, w = b.endColumn - b.firstColumn;
  if (w > 0 && h > 0) {  // a block moves by one cell and wraps around
    int dr = direction == kUp ? -1 : direction == kDown ? 1 : 0;
    int dc = direction == kLeft ? -1 : direction == kRight ? 1 : 0;
    int r = (b.firstRow + dr + rows) % rows, c = (b.firstColumn + dc + cols) % cols;
    SelRec moved;
    if (!SetSelRecMatrix(moved, m, r, c, r + (h < rows ? h : rows), c + (w < cols ? w : cols)))
      return false;
    *to = moved;
    return true;
  }
  if (w == 0) {  // a line between columns
    if (direction == kLeft && b.firstColumn == 0) return *to = Rec(m, kSelBefore), true;
    if (direction == kRight && b.firstColumn >= cols) return *to = Rec(m, kSelAfter), true;
    if (direction == kUp || direction == kDown) return false;
    int c = b.firstColumn + (direction == kLeft ? -1 : 1);
    SelRec moved;
    if (!SetSelRecMatrix(moved, m, b.firstRow, c, b.endRow, c)) return false;
    *to = moved;
    return true;
  }
  if (direction == kLeft || direction == kRight) return false;
  int r = b.firstRow + (direction == kUp ? -1 : 1);
  if (r < 0 || r > rows) return false;
  SelRec moved;
  if (!SetSelRecMatrix(moved, m, r, b.firstColumn, r, b.endColumn)) return false;
  *to = moved;
  return true;
}

// A conditional's matrix moves as the conditional: its blocks and lines are selected on the
// conditional, and leaving the matrix puts the caret before or after the conditional.
bool ConditionalMove(const SelRec& from, int direction, SelRec* to) {
  ObjHandle cond = from.obj, m = GetChild(from.obj, 0);
  if (TypeOf(cond) == kObjMatrix && TypeOf(ParentOf(cond)) == kObjConditional) {
    m = cond;
    cond = ParentOf(cond);
  }
  if (TypeOf(cond) != kObjConditional || TypeOf(m) != kObjMatrix) return false;
  if (!IsRunRange(from.range)) return false;
  SelRec moved;
  if (!MatrixMove(SelRec{m, from.range}, direction, &moved)) return false;
  *to = moved.obj == m ? SelRec{cond, moved.range} : moved;
  return true;
}

}  // namespace

SelRec CaretBefore(ObjHandle node) {
  if (HasText(node)) return Rec(node, RunRange(0, 0));
  char t = TypeOf(node);
  ObjHandle first = FirstOperand(node);
  if (first && t && std::strchr("!*+-:;<=>ACDHLORVX[\\]^_acd", t)) return CaretBefore(first);
  return Rec(node, kSelBefore);
}

SelRec CaretAfter(ObjHandle node) {
  if (HasText(node)) return Rec(node, RunRange(TextLength(node), TextLength(node)));
  char t = TypeOf(node);
  ObjHandle last = LastOperand(node), first = FirstOperand(node);
  if (last && t && std::strchr("*+:;<=>DHLORVX[\\]^_cd", t)) return CaretAfter(last);
  if (first && t && std::strchr("-ACaj", t)) return CaretAfter(first);
  return Rec(node, kSelAfter);
}

bool FindCaretMove(const SelRec& start, int direction, SelRec* to) {
  SelRec from = start;
  ObjHandle node = from.obj;
  char t = TypeOf(node);
  bool horizontal = direction == kLeft || direction == kRight;
  if (from.range == kSelAfter && direction == kLeft && Enterable(t)) {
    *to = CaretAfter(GetChild(node, 0));
    return true;
  }
  if (from.range == kSelBefore && direction == kRight && Enterable(t)) {
    *to = CaretBefore(GetChild(node, 0));
    return true;
  }
  if (from.range == kSelBefore && direction == kRight && t == kObjIntegral) {
    *to = CaretBefore(GetChild(node, ChildCount(node) > 1 ? 1 : 0));
    return true;
  }
  if (from.range == kSelWhole || from.range == kSelWholeParens) {
    if (horizontal) {
      *to = HasText(node) ? (direction == kLeft ? Rec(node, RunRange(0, 0))
                                                : Rec(node, RunRange(TextLength(node), TextLength(node))))
                          : Rec(node, direction == kLeft ? kSelBefore : kSelAfter);
      return true;
    }
    from.range = kSelBefore;
  }
  if (HasText(node) && !IsRunRange(from.range))
    from.range = from.range == kSelAfter ? RunRange(TextLength(node), TextLength(node)) : RunRange(0, 0);
  if (ConditionalMove(from, direction, to)) return true;
  if (t == kObjMatrix && MatrixMove(from, direction, to)) return true;
  if (IsRunRange(from.range) && t != kObjMatrix) {
    int len = ElementCount(node);
    int s = SelStart(from, len), e = SelEnd(from, len);
    if (horizontal && s != e) {
      int at = direction == kLeft ? s : e;
      *to = Rec(node, RunRange(at, at));
      return true;
    }
    if (horizontal && HasText(node)) {
      int at = s + (direction == kLeft ? -1 : 1);
      if (at >= 0 && at <= len) {
        *to = Rec(node, RunRange(at, at));
        return true;
      }
      return CrossEdge(from, direction, to);
    }
    if (horizontal && IsRunNary(node)) {
      if (direction == kLeft && s > 0) return *to = CaretAfter(GetChild(node, s - 1)), true;
      if (direction == kRight && s < len) return *to = CaretBefore(GetChild(node, s)), true;
      return CrossEdge(from, direction, to);
    }
  }
  if (horizontal) {
    bool atStart = from.range == kSelBefore;
    bool atEnd = from.range == kSelAfter;
    if ((direction == kLeft && atStart) || (direction == kRight && atEnd) || (!atStart && !atEnd))
      return CrossEdge(from, direction, to);
    // Before a node and moving right (or after it moving left): into it at its near end.
    ObjHandle inner = direction == kRight ? FirstOperand(node) : LastOperand(node);
    if (inner) {
      *to = direction == kRight ? CaretBefore(inner) : CaretAfter(inner);
      return true;
    }
    *to = Rec(node, direction == kRight ? kSelAfter : kSelBefore);
    return true;
  }
  return VerticalMove(from, direction, to);
}

void MoveCaret(ObjHandle node, std::int32_t range, int direction) {
  SelRec to;
  if (FindCaretMove(SelRec{node, range}, direction, &to)) {
    Select(to.obj, to.range);
    GetEditingServices().UpdateViews(to.obj, to.range);
    return;
  }
  Select(node, range);
}

}  // namespace calvora
