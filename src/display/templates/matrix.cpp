#include "display/templates/matrix.h"

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "display/objects/row.h"
#include "display/objects/text_edit.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {
// A grid's cells are children: their number is bounded like any child array.
constexpr int kMostCells = 1 << 16;
}  // namespace

void CheckMatrixSize(int rows, int columns) {
  if (rows < 1 || columns < 1 || rows > kMostCells / columns) RaiseError(kMsgBadMatrixSize);
}

eMatrix::eMatrix(int rows, int columns) : rows_(std::max(1, rows)), columns_(std::max(1, columns)) {
  if (rows < 1 || columns < 1) CALVORA_INTERNAL_CHECK("MatSz");
  resizeChildren(rows_ * columns_);
}

std::unique_ptr<eExpr> eMatrix::takeCell(int r, int c) {
  return inGrid(r, c) ? takeChild(c + r * columns_) : nullptr;
}

void eMatrix::setCell(int r, int c, std::unique_ptr<eExpr> node) {
  if (!inGrid(r, c)) {
    CALVORA_INTERNAL_CHECK("MatSM");
    return;
  }
  setChild(c + r * columns_, std::move(node));
}

bool eMatrix::singleColumnOfParagraphs() const {
  const eExpr* first = cell(0, 0);
  return columns_ == 1 && first && first->isDxString();
}

bool eMatrix::equal(const eExpr& other, bool flag) const {
  if (!other.isMatrix() || other.isDxMatrix() != isDxMatrix()) return false;
  const auto& m = static_cast<const eMatrix&>(other);
  return m.rows_ == rows_ && m.columns_ == columns_ && ChildrenEqual(*this, other, flag);
}

int eMatrix::columnX(int c) const { return ((box.width() - offset_) * c) / columns_ + gap_; }

int eMatrix::rowY(int r) const {
  if (!singleColumnOfParagraphs()) return ((box.height() - offset_) * r) / rows_ + gap_;
  if (r < 1) return 0;
  if (r >= rows_) return box.height();
  const eExpr* above = cell(r - 1, 0);
  const eExpr* below = cell(r, 0);
  return above && below ? (above->box.bottom + below->box.top) / 2 : 0;
}

eMatrix* eMatrix::replaceWith(std::unique_ptr<eMatrix> fresh) {
  fresh->colour = colour;
  fresh->box = box;
  eMatrix* result = fresh.get();
  RetargetSelections(this, result);
  if (eExpr* p = parent()) p->setChild(index(), std::move(fresh));  // deletes this matrix
  else fresh.release();  // the owner of this matrix owns the new one
  return result;
}

eMatrix* eMatrix::replaceRows(int first, int end, int n) {
  first = std::clamp(first, 0, rows_);
  end = std::clamp(end, first, rows_);
  n = std::max(n, 0);
  const int shift = n - (end - first);
  if (rows_ + shift < 1) return this;
  auto fresh = sameKind(rows_ + shift, columns_);
  for (int r = 0; r < rows_; ++r) {
    if (r >= first && r < end) continue;
    const int to = r < first ? r : r + shift;
    for (int c = 0; c < columns_; ++c) {
      std::unique_ptr<eExpr> k = takeCell(r, c);
      if (k && r >= end) k->leaveAlignGroup(k.get(), true);
      fresh->setCell(to, c, std::move(k));
    }
  }
  return replaceWith(std::move(fresh));
}

eMatrix* eMatrix::replaceColumns(int first, int end, int n) {
  first = std::clamp(first, 0, columns_);
  end = std::clamp(end, first, columns_);
  n = std::max(n, 0);
  const int shift = n - (end - first);
  if (columns_ + shift < 1) return this;
  auto fresh = sameKind(rows_, columns_ + shift);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (c < first || c >= end) fresh->setCell(r, c < first ? c : c + shift, takeCell(r, c));
  return replaceWith(std::move(fresh));
}

std::unique_ptr<eMatrix> eMatrix::extractBlock(const CellBlock& b) const {
  const int r0 = std::clamp(b.firstRow, 0, rows_), r1 = std::clamp(b.endRow, r0, rows_);
  const int c0 = std::clamp(b.firstColumn, 0, columns_), c1 = std::clamp(b.endColumn, c0, columns_);
  if (r1 == r0 || c1 == c0) return nullptr;
  auto m = sameKind(r1 - r0, c1 - c0);
  m->colour = colour;
  for (int r = r0; r < r1; ++r)
    for (int c = c0; c < c1; ++c)
      if (const eExpr* k = cell(r, c)) m->setCell(r - r0, c - c0, k->copy());
  return m;
}

eMatrix::Extents eMatrix::measureCells(ExprDisplayState& st) {
  Extents e;
  e.size = 6 * st.ruleWidth;
  for (int i = 0; i < count(); ++i)
    if (eExpr* k = child(i)) {
      MeasureNode(*k, st);
      e.axis = std::max(e.axis, k->box.axis);
      e.descent = std::max(e.descent, k->box.height() - k->box.axis);
      e.width = std::max(e.width, k->box.width());
      e.size = std::max(e.size, k->size);
    }
  gap_ = st.flagA ? st.frameGap : 0;
  offset_ = st.flagA ? st.frameOffset : 0;
  return e;
}

void eMatrix::finishBox(int width, int height, int sizeFound) {
  const eExpr* middle = cell(rows_ / 2, 0);
  const eExpr* upper = cell((rows_ - 1) / 2, 0);
  const eExpr* last = cell(rows_ - 1, 0);
  int axis = 0;
  if (rows_ % 2 == 1) axis = middle ? middle->box.top + middle->box.axis : height / 2;
  else axis = middle && upper ? (middle->box.top + upper->box.bottom) / 2 : height / 2;
  const int baseline = last ? last->box.top + last->box.baseline : height;
  box = ExprBox{0, 0, width, height, axis, baseline};
  size = sizeFound;
  setValid();
}

void eMatrix::stackRows(int s, int offset) {
  int y = 0, bottom = 0;
  for (int r = 0; r < rows_; ++r)
    if (eExpr* k = cell(r, 0)) {
      PlaceChild(*k, 0, y);
      bottom = k->box.bottom;
      y = bottom + s / 8 + offset;
    }
  box.bottom = bottom;
}

void eMatrix::placeCells(const ExprDisplayState& st, const Extents& e) {
  const int s = e.size, p = std::max(1, s / 32);
  int cw = e.width + s / 4 + p, ra = e.axis + s / 8 + p / 2, rd = e.descent + s / 8 + (p + 1) / 2;
  if (st.flagA) ra += st.frameGap, rd += st.frameGap, cw += st.frameOffset;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (eExpr* k = cell(r, c))
        PlaceChild(*k, c * cw + gap_ + (cw - k->box.width()) / 2, (ra - k->box.axis) + (ra + rd) * r + gap_);
  box.right = columns_ * cw + offset_;
  box.bottom = (ra + rd) * rows_ + offset_;
}

// ---- eSimpMatrix

void eSimpMatrix::measure(ExprDisplayState& st) {
  const Extents e = measureCells(st);
  box = ExprBox{};
  if (singleColumnOfParagraphs()) {
    stackRows(e.size, st.flagA ? st.frameOffset : 0);
    box.right = e.width;
  } else {
    placeCells(st, e);
  }
  finishBox(box.right, box.bottom, e.size);
}

std::unique_ptr<eExpr> eSimpMatrix::cloneNode() const { return std::unique_ptr<eExpr>(new eSimpMatrix(*this)); }

std::unique_ptr<eMatrix> eSimpMatrix::sameKind(int rows, int columns) const {
  return NewSimpMatrix(rows, columns);
}

// ---- eDxMatrix

int eDxMatrix::leftPart(eExpr& k, ExprDisplayState& st) const {
  if (options.horizontal > 2) return WhereCharOrMiddle(k, st, static_cast<char>(options.horizontal));
  return options.horizontal * k.box.width() / 2;
}

void eDxMatrix::measure(ExprDisplayState& st) {
  const Extents e = measureCells(st);
  const int R = rows(), C = columns(), s = e.size, u = std::max(1, s / 32), tight = options.tightEdges;
  std::vector<int> ra(R, 0), rd(R, 0), cl(C, 0), cr(C, 0), rowMargin(R, 0), colMargin(C, 0);
  int allLeft = 0, allRight = 0;
  std::vector<int> lefts(static_cast<std::size_t>(R * C), 0);
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c)
      if (eExpr* k = cell(r, c)) {
        const int l = leftPart(*k, st);
        lefts[static_cast<std::size_t>(c + r * C)] = l;
        ra[r] = std::max(ra[r], k->box.axis), rd[r] = std::max(rd[r], k->box.height() - k->box.axis);
        cl[c] = std::max(cl[c], l), cr[c] = std::max(cr[c], k->box.width() - l);
        allLeft = std::max(allLeft, l), allRight = std::max(allRight, k->box.width() - l);
      }
  rowLines_.assign(R + 1, 0);
  columnLines_.assign(C + 1, 0);
  int y = 0;
  for (int r = 0; r < R; ++r) {
    rowLines_[r] = y;
    if (!options.ownRowHeights) ra[r] = e.axis, rd[r] = e.descent;
    const int top = ra[r] + (tight && r == 0 ? 0 : s / 8), bottom = rd[r] + (tight && r == R - 1 ? 0 : s / 8);
    rowMargin[r] = top + bottom - ra[r] - rd[r];
    y += top + bottom + u;
  }
  rowLines_[R] = y;
  int x = 0;
  for (int c = 0; c < C; ++c) {
    columnLines_[c] = x;
    if (!options.ownColumnWidths) cl[c] = allLeft, cr[c] = allRight;
    const int left = cl[c] + (tight && c == 0 ? 0 : s / 8), right = cr[c] + (tight && c == C - 1 ? 0 : s / 8);
    colMargin[c] = left + right - cl[c] - cr[c];
    x += left + right + u;
  }
  columnLines_[C] = x;
  const int a = options.horizontal <= 2 ? options.horizontal : 1;
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c)
      if (eExpr* k = cell(r, c)) {
        const int margin = tight ? (c == 0 ? 0 : 2 * colMargin[c]) : colMargin[c];
        const int h = options.horizontal > 2 ? 2 * (cl[c] - lefts[static_cast<std::size_t>(c + r * C)])
                                             : a * (cl[c] + cr[c] - k->box.width());
        const int cx = columnLines_[c] + (margin + h) / 2 + u;
        int cy = rowLines_[r] + u + (tight ? (r == 0 ? 0 : r == R - 1 ? rowMargin[r] : rowMargin[r] / 2) : rowMargin[r] / 2);
        if (options.vertical == 1) cy += ra[r] - k->box.axis;
        else if (options.vertical == 2) cy += ra[r] + rd[r] - k->box.height();
        PlaceChild(*k, cx, cy);
      }
  finishBox(columnLines_[C] + u, rowLines_[R] + u, e.size);
}

void eDxMatrix::rescale(ExprDisplayState& st) {
  const int n = st.ratioNum, d = st.ratioDen > 0 ? st.ratioDen : 1;
  for (int& v : rowLines_) v = (v * n + d / 2) / d;
  for (int& v : columnLines_) v = (v * n + d / 2) / d;
  eExpr::rescale(st);
}

int eDxMatrix::columnX(int c) const {
  return c >= 0 && c < static_cast<int>(columnLines_.size()) ? columnLines_[static_cast<std::size_t>(c)] : 0;
}

int eDxMatrix::rowY(int r) const {
  return r >= 0 && r < static_cast<int>(rowLines_.size()) ? rowLines_[static_cast<std::size_t>(r)] : 0;
}

void eDxMatrix::draw(ExprDisplayState& st) {
  eExpr::draw(st);
  if (!st.drawPort || rowLines_.size() != static_cast<std::size_t>(rows() + 1) ||
      columnLines_.size() != static_cast<std::size_t>(columns() + 1))
    return;
  oGraphPort& p = *st.drawPort;
  const int pen = std::max(1, size / 32), X = st.zone.left, Y = st.zone.top;
  auto rule = [&](int value, int x0, int y0, int x1, int y1) {
    if (value == 0) return;
    p.startDeluxeLine(pen, p.foreColor, value == 1 ? 0 : 1, 1);
    p.moveTo(X + x0, Y + y0);
    p.lineTo(X + x1, Y + y1);
    p.endLine();
  };
  const int lastRow = std::min(rows() + 1, 8), lastColumn = std::min(columns() + 1, 8);
  for (int r = 0; r < lastRow; ++r)
    for (int c = 0; c < lastColumn; ++c) {
      const int x = columnLines_[c], y = rowLines_[r];
      if (r < rows()) rule((options.verticalRules[r] >> (2 * c)) & 3, x, y, x, rowLines_[r + 1]);
      if (c < columns()) rule((options.horizontalRules[r] >> (2 * c)) & 3, x, y, columnLines_[c + 1], y);
    }
}

std::unique_ptr<eExpr> eDxMatrix::cloneNode() const { return std::unique_ptr<eExpr>(new eDxMatrix(*this)); }

std::unique_ptr<eMatrix> eDxMatrix::sameKind(int rows, int columns) const { return NewDxMatrix(rows, columns, this); }

namespace {

// The start and end line of a span between lo and hi, each line taken from its quarter
// nearest the line before it.
std::pair<int, int> LinesAround(int n, int origin, int lo, int hi, int (*at)(const eMatrix&, int), const eMatrix& m) {
  int first = 0, end = 0, prev = origin;
  for (int k = 0; k <= n; ++k) {
    const int v = origin + at(m, k);
    if ((3 * v + prev) / 4 < lo) first = k;
    if ((3 * prev + v) / 4 < hi) end = k;
    prev = v;
  }
  return {first, end};
}

}  // namespace

CellBlock MatrixBlockAt(const eMatrix& m, const ExprDisplayState& st, Point p, Point q, bool doubleClick) {
  if (doubleClick) return m.wholeGrid();
  const auto rows = LinesAround(m.rows(), st.zone.top, std::min(p.y, q.y), std::max(p.y, q.y),
                                [](const eMatrix& x, int k) { return x.rowY(k); }, m);
  const auto columns = LinesAround(m.columns(), st.zone.left, std::min(p.x, q.x), std::max(p.x, q.x),
                                   [](const eMatrix& x, int k) { return x.columnX(k); }, m);
  return {rows.first, columns.first, rows.second, columns.second};
}

// ---- Constructors

std::unique_ptr<eSimpMatrix> NewSimpMatrix(int rows, int columns) { return std::make_unique<eSimpMatrix>(rows, columns); }

std::unique_ptr<eSimpMatrix> NewSimpMatrixFilled(TextEditState& ed, int rows, int columns) {
  auto m = NewSimpMatrix(rows, columns);
  for (int r = 0; r < m->rows(); ++r)
    for (int c = 0; c < m->columns(); ++c) m->setCell(r, c, NewPlaceholder(ed, 0, true));
  return m;
}

std::unique_ptr<eDxMatrix> NewDxMatrix(int rows, int columns, const eDxMatrix* model) {
  auto m = std::make_unique<eDxMatrix>(rows, columns);
  if (model) m->options = model->options, m->colour = model->colour;
  return m;
}

}  // namespace calvora
