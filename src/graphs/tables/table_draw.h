// Drawing a data table in the notebook, from the boxes of its last layout: the header with
// its bar chart and open/close triangle; when open, the four buttons, the domain rows and
// the value rows that cross the area being drawn, and the cell editor on the edited cell.
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"
#include "display/display_context.h"

namespace calvora {

inline constexpr int kMsgTableSave = 142;    // "저장"
inline constexpr int kMsgTableLoad = 143;    // "로드"
inline constexpr int kMsgTableCopy = 144;    // "복사"
inline constexpr int kMsgTablePaste = 145;   // "붙이기"
inline constexpr int kMsgTableDomain = 146;  // "영역:"
inline constexpr int kMsgTablePoints = 147;  // "점:"
inline constexpr int kMsgTableRange = 148;   // "범위:"
inline constexpr int kMsgTableTo = 149;      // "..."
inline constexpr int kMsgTableStep = 150;    // "inc:"

// The label of value row i: the argument alone for a table without a name, "y(argument) ="
// for a head that is a plain name y, "argument y =" for a head y(x).
std::string TableRowLabel(ObjHandle table, std::int32_t row);

// The per-type draw entry of tables, in ctx.current (the table's absolute box).
void DrawTable(DisplayContext& ctx, ObjHandle table);

}  // namespace calvora
