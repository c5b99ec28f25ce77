// The data table 'N': equally spaced samples of a function of one variable, real or
// complex. Child 0 is the head (the table's name as an application such as y(x), or '?'
// until it is named), child 1 the cell editor (a typed number holding the text of the cell
// being edited). After the two children come the table's record (TableData) and then its
// value slots: `capacity` doubles, or `capacity` pairs of doubles (real, imaginary) in a
// complex table. Value k belongs to the argument start + k * step. Slots that were never
// written hold the undefined value (NaN); slots past the count are not values of the table.
#pragma once
#include <complex>
#include <cstdint>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kTableKind = 1;

// Bits of TableData::flags.
enum TableFlag : std::uint8_t {
  kTableOpen = 1 << 0,         // the values are shown
  kTableComplex = 1 << 1,      // value slots are (real, imaginary) pairs
  kTableAltHeader = 1 << 2,    // the alternative header style
  kTableEditPending = 1 << 3,  // an edited cell is waiting to be stored
};

// Edit index values other than a value (k >= 0; in complex tables 2k real, 2k + 1 imaginary).
inline constexpr std::int32_t kTableEditNone = -1;
inline constexpr std::int32_t kTableEditStart = -20;
inline constexpr std::int32_t kTableEditEnd = -19;
inline constexpr std::int32_t kTableEditCount = -18;
inline constexpr std::int32_t kTableEditStep = -17;

// A table never holds more values than this; growing past it raises kMsgTooMuchMemory.
inline constexpr std::int32_t kMaxTableValues = 1 << 24;

struct TableData {
  std::int32_t editIndex = kTableEditNone;
  std::uint8_t flags = 0;
  std::uint8_t kind = kTableKind;
  std::uint8_t spare[2] = {};
  std::int32_t capacity = 0;
  // Layout measures kept by the table's display.
  std::int32_t chartWidth = 0;
  std::int32_t chartHeight = 0;
  std::int32_t nameWidth = 0;
  std::int32_t headerHeight = 0;
  std::int32_t numberWidth = 0;
  std::int32_t labelWidth = 0;
  std::int32_t textSize = 0;  // the text size the measures were taken at
  double minimum = 0;  // smallest and largest finite value (real parts), NaN when none
  double maximum = 0;
  double start = 0;
  double step = 0;
  std::int32_t count = 0;
  std::int32_t layoutScale = 0;  // the port scale the measures were taken at
};
static_assert(sizeof(TableData) % 8 == 0, "the value slots after the record stay aligned");

inline constexpr int kTableHeadSlot = 0;
inline constexpr int kTableEditorSlot = 1;

// A table with the head '?' and the cell editor "0", edit index -1, flags clear except
// complex, the kind and room for `capacity` values (all undefined); count 0, start and step 0.
// A negative capacity reports the internal check "NewTable" and is taken as 0; one past
// kMaxTableValues raises kMsgTooMuchMemory.
ObjHandle NewTable(int kind, bool complex, std::int32_t capacity);
// A real table of kind 1 with capacity = count: the values copied, or all undefined when
// `values` is null.
ObjHandle NewRealTable(double start, double step, std::int32_t count, const double* values);
// The same for complex values: `pairs` holds 2 * count doubles (real, imaginary, ...).
ObjHandle NewComplexTable(double start, double step, std::int32_t count, const double* pairs);

// The table's record; null (after an internal check) for a node that is no table.
TableData* TableDataOf(ObjHandle table);
bool IsTable(ObjHandle node);
bool IsComplexTable(ObjHandle table);
std::int32_t TableCount(ObjHandle table);
double TableStart(ObjHandle table);
double TableStep(ObjHandle table);
void SetTableRange(ObjHandle table, double start, double step);
ObjHandle TableHead(ObjHandle table);

// The value slots (capacity doubles, or capacity pairs). Good until the table grows.
double* TableSlots(ObjHandle table);
// Value k (0 <= k < count; NaN outside): a complex table gives its real part.
double TableValue(ObjHandle table, std::int32_t k);
std::complex<double> TableComplexValue(ObjHandle table, std::int32_t k);
// Stores value k (0 <= k < capacity; ignored with an internal check outside). A real value
// stored into a complex table has imaginary part 0; a complex one into a real table keeps
// its real part.
void SetTableValue(ObjHandle table, std::int32_t k, double x);
void SetTableComplexValue(ObjHandle table, std::int32_t k, double re, double im);

// Sets the count to n. Past the capacity the node grows to n + count / 2 + 8 values, the
// new slots undefined; with `fill` the slots from the old count to n are set undefined.
// Without it, slots given up by a smaller count keep their contents, so a count made
// smaller and then larger again gets its values back. A negative n reports the internal
// check "SetTableCount" and is taken as 0.
void SetTableCount(ObjHandle table, std::int32_t n, bool fill);
// Count + 1, then the value in the new last slot.
void AppendTableValue(ObjHandle table, double x);
void AppendTableComplex(ObjHandle table, double re, double im);

}  // namespace calvora
