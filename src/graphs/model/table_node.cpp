#include "graphs/model/table_node.h"

#include <cstring>
#include <limits>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kTableSlots = 2;

std::size_t DoublesPerValue(bool complex) { return complex ? 2 : 1; }

std::size_t PayloadFor(bool complex, std::int32_t capacity) {
  return kTableSlots * kSlotBytes + sizeof(TableData) +
         static_cast<std::size_t>(capacity) * DoublesPerValue(complex) * sizeof(double);
}

void CheckCapacity(std::int64_t capacity) {
  if (capacity > kMaxTableValues) RaiseError(kMsgTooMuchMemory);
}

double* SlotsAfterRecord(ObjHandle table) {
  return reinterpret_cast<double*>(TailOf(ObjPtr(table)) + sizeof(TableData));
}

// Sets the value slots [from, to) undefined.
void ClearSlots(ObjHandle table, std::int32_t from, std::int32_t to) {
  TableData* d = TableDataOf(table);
  if (!d || from >= to) return;
  std::size_t per = DoublesPerValue(d->flags & kTableComplex);
  double* slots = SlotsAfterRecord(table);
  for (std::size_t i = from * per; i < static_cast<std::size_t>(to) * per; ++i) slots[i] = kNaN;
}

// Grows the node to room for `capacity` values; the new slots are undefined.
void GrowTable(ObjHandle table, std::int32_t capacity) {
  CheckCapacity(capacity);
  TableData* d = TableDataOf(table);
  bool complex = d->flags & kTableComplex;
  std::int32_t old = d->capacity;
  std::size_t payload = PayloadFor(complex, capacity);
  ResizeObjHandle(table, kObjHeaderBytes + payload);
  ObjPtr(table)->payloadBytes = static_cast<std::uint32_t>(payload);
  TableDataOf(table)->capacity = capacity;
  ClearSlots(table, old, capacity);
}

bool InCapacity(ObjHandle table, std::int32_t k) {
  TableData* d = TableDataOf(table);
  if (d && k >= 0 && k < d->capacity) return true;
  CALVORA_INTERNAL_CHECK("table slot");
  return false;
}

}  // namespace

ObjHandle NewTable(int kind, bool complex, std::int32_t capacity) {
  if (capacity < 0) {
    CALVORA_INTERNAL_CHECK("NewTable");
    capacity = 0;
  }
  CheckCapacity(capacity);
  ObjHandle table = NewOperator(kObjTableFunction, kTableSlots,
                                PayloadFor(complex, capacity) - kTableSlots * kSlotBytes);
  SetChild(table, kTableHeadSlot, MakeUndefined());
  SetChild(table, kTableEditorSlot, MakeNumber("0"));
  TableData* d = TableDataOf(table);
  *d = TableData{};
  d->flags = complex ? kTableComplex : 0;
  d->kind = static_cast<std::uint8_t>(kind);
  d->capacity = capacity;
  d->minimum = kNaN;
  d->maximum = kNaN;
  ClearSlots(table, 0, capacity);
  return table;
}

namespace {

ObjHandle FilledTable(bool complex, double start, double step, std::int32_t count,
                      const double* values) {
  if (count < 0) count = 0;
  ObjHandle table = NewTable(kTableKind, complex, count);
  TableData* d = TableDataOf(table);
  d->start = start;
  d->step = step;
  d->count = count;
  if (values && count > 0)
    std::memcpy(SlotsAfterRecord(table), values,
                static_cast<std::size_t>(count) * DoublesPerValue(complex) * sizeof(double));
  return table;
}

}  // namespace

ObjHandle NewRealTable(double start, double step, std::int32_t count, const double* values) {
  return FilledTable(false, start, step, count, values);
}

ObjHandle NewComplexTable(double start, double step, std::int32_t count, const double* pairs) {
  return FilledTable(true, start, step, count, pairs);
}

bool IsTable(ObjHandle node) { return TypeOf(node) == kObjTableFunction; }

TableData* TableDataOf(ObjHandle table) {
  TableData* d = IsTable(table) ? TailRecord<TableData>(table) : nullptr;
  if (!d) CALVORA_INTERNAL_CHECK("TableDataOf");
  return d;
}

bool IsComplexTable(ObjHandle table) {
  TableData* d = TableDataOf(table);
  return d && (d->flags & kTableComplex);
}

std::int32_t TableCount(ObjHandle table) {
  TableData* d = TableDataOf(table);
  return d ? d->count : 0;
}

double TableStart(ObjHandle table) {
  TableData* d = TableDataOf(table);
  return d ? d->start : kNaN;
}

double TableStep(ObjHandle table) {
  TableData* d = TableDataOf(table);
  return d ? d->step : kNaN;
}

void SetTableRange(ObjHandle table, double start, double step) {
  if (TableData* d = TableDataOf(table)) {
    d->start = start;
    d->step = step;
  }
}

ObjHandle TableHead(ObjHandle table) { return GetChild(table, kTableHeadSlot); }

double* TableSlots(ObjHandle table) { return TableDataOf(table) ? SlotsAfterRecord(table) : nullptr; }

double TableValue(ObjHandle table, std::int32_t k) {
  TableData* d = TableDataOf(table);
  if (!d || k < 0 || k >= d->count) return kNaN;
  return SlotsAfterRecord(table)[k * DoublesPerValue(d->flags & kTableComplex)];
}

std::complex<double> TableComplexValue(ObjHandle table, std::int32_t k) {
  TableData* d = TableDataOf(table);
  if (!d || k < 0 || k >= d->count) return {kNaN, kNaN};
  const double* slots = SlotsAfterRecord(table);
  if (!(d->flags & kTableComplex)) return {slots[k], 0.0};
  return {slots[2 * k], slots[2 * k + 1]};
}

void SetTableValue(ObjHandle table, std::int32_t k, double x) { SetTableComplexValue(table, k, x, 0.0); }

void SetTableComplexValue(ObjHandle table, std::int32_t k, double re, double im) {
  if (!InCapacity(table, k)) return;
  double* slots = SlotsAfterRecord(table);
  if (IsComplexTable(table)) {
    slots[2 * k] = re;
    slots[2 * k + 1] = im;
  } else {
    slots[k] = re;
  }
}

void SetTableCount(ObjHandle table, std::int32_t n, bool fill) {
  TableData* d = TableDataOf(table);
  if (!d) return;
  if (n < 0) {
    CALVORA_INTERNAL_CHECK("SetTableCount");
    n = 0;
  }
  std::int32_t old = d->count;
  if (n > d->capacity) {
    CheckCapacity(n);
    std::int64_t grown = static_cast<std::int64_t>(n) + old / 2 + 8;
    GrowTable(table, static_cast<std::int32_t>(grown > kMaxTableValues ? kMaxTableValues : grown));
    d = TableDataOf(table);
  }
  if (fill) ClearSlots(table, old, n);
  d->count = n;
}

void AppendTableValue(ObjHandle table, double x) {
  std::int32_t n = TableCount(table);
  SetTableCount(table, n + 1, false);
  SetTableValue(table, n, x);
}

void AppendTableComplex(ObjHandle table, double re, double im) {
  std::int32_t n = TableCount(table);
  SetTableCount(table, n + 1, false);
  SetTableComplexValue(table, n, re, im);
}

}  // namespace calvora
