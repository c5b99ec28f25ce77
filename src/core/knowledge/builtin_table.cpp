#include "core/knowledge/builtin_table.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "core/text/resstrings.h"

namespace calvora {
namespace {

constexpr std::int32_t Cmd(int position) { return 102 << 8 | position; }

// Rows in the order of the behaviour menu; the command is the row's item there. Names with
// a string number fall back to the literal text when the table lacks the string.
constinit std::array<BuiltinDef, kBuiltinRowCount + 1> gTable{{
    {Cmd(3), kBuiltinKindConstant, 3, 0, "\xB0"},
    {Cmd(4), kBuiltinKindConstant, 1, 0, "\xB9"},
    {Cmd(5), kBuiltinKindConstant, 4, 0, "i"},
    {Cmd(6), kBuiltinKindConstant, 2, 0, "e"},
    {Cmd(7), kBuiltinKindConstant, 5, 0, "j"},
    {Cmd(8), kBuiltinKindFunction, 38, 0, "round"},
    {Cmd(9), kBuiltinKindFunction, 36, 0, "floor"},
    {Cmd(10), kBuiltinKindFunction, 37, 0, "ceil"},
    {Cmd(11), kBuiltinKindFunction, 160, 0, "sign"},
    {Cmd(13), kBuiltinKindFunction, 33, 0, "Re"},
    {Cmd(14), kBuiltinKindFunction, 34, 0, "Im"},
    {Cmd(15), kBuiltinKindFunction, 42, 0, "conj"},
    {Cmd(17), kBuiltinKindFunction, 161, 0, "abs"},
    {Cmd(18), kBuiltinKindFunction, 162, 0, "arg"},
    {Cmd(20), kBuiltinKindFunction, 169, 0, "max"},
    {Cmd(21), kBuiltinKindFunction, 170, 0, "min"},
    {Cmd(22), kBuiltinKindFunction, 32, 0, "log"},
    {Cmd(23), kBuiltinKindFunction, 307, 0, "ln"},
    {Cmd(24), kBuiltinKindFunction, 291, 0, "exp"},
    {Cmd(26), kBuiltinKindOperator, 16, 0, "d"},
    {Cmd(27), kBuiltinKindConstant, 6, 0, "\xA9"},
    {Cmd(29), kBuiltinKindFunction, 35, 0, "mod"},
    {Cmd(30), kBuiltinKindFunction, 256, 242, "sin"},
    {Cmd(31), kBuiltinKindFunction, 257, 243, "cos"},
    {Cmd(32), kBuiltinKindFunction, 258, 0, "tan"},
    {Cmd(33), kBuiltinKindFunction, 260, 0, "csc"},
    {Cmd(34), kBuiltinKindFunction, 261, 0, "sec"},
    {Cmd(35), kBuiltinKindFunction, 262, 0, "cot"},
    {Cmd(37), kBuiltinKindFunction, 272, 0, "arcsin"},
    {Cmd(38), kBuiltinKindFunction, 273, 0, "arccos"},
    {Cmd(39), kBuiltinKindFunction, 274, 0, "arctan"},
    {Cmd(40), kBuiltinKindFunction, 276, 0, "arccsc"},
    {Cmd(41), kBuiltinKindFunction, 277, 0, "arcsec"},
    {Cmd(42), kBuiltinKindFunction, 278, 0, "arccot"},
    {Cmd(43), kBuiltinKindFunction, 288, 0, "sinh"},
    {Cmd(44), kBuiltinKindFunction, 289, 0, "cosh"},
    {Cmd(45), kBuiltinKindFunction, 290, 0, "tanh"},
    {Cmd(46), kBuiltinKindFunction, 292, 0, "csch"},
    {Cmd(47), kBuiltinKindFunction, 293, 0, "sech"},
    {Cmd(48), kBuiltinKindFunction, 294, 0, "coth"},
    {Cmd(50), kBuiltinKindFunction, 304, 0, "arcsinh"},
    {Cmd(51), kBuiltinKindFunction, 305, 0, "arccosh"},
    {Cmd(52), kBuiltinKindFunction, 306, 0, "arctanh"},
    {Cmd(53), kBuiltinKindFunction, 308, 0, "arccsch"},
    {Cmd(54), kBuiltinKindFunction, 309, 0, "arcsech"},
    {Cmd(55), kBuiltinKindFunction, 310, 0, "arccoth"},
    {Cmd(56), kBuiltinKindFunction, 128, 0, "FromPolar"},
    {Cmd(57), kBuiltinKindFunction, 129, 0, "ToPolar"},
    {Cmd(58), kBuiltinKindFunction, 130, 0, "FromCylindrical"},
    {Cmd(59), kBuiltinKindFunction, 131, 0, "ToCylindrical"},
    {Cmd(60), kBuiltinKindFunction, 132, 0, "FromSpherical"},
    {Cmd(61), kBuiltinKindFunction, 133, 0, "ToSpherical"},
    {Cmd(62), kBuiltinKindFunction, 48, 0, "factorial"},
    {Cmd(63), kBuiltinKindFunction, 49, 0, "Gamma"},
    {Cmd(64), kBuiltinKindFunction, 50, 0, "erf"},
    {Cmd(65), kBuiltinKindFunction, 51, 0, "BesselJ"},
    {Cmd(66), kBuiltinKindFunction, 52, 0, "BesselY"},
    {Cmd(67), kBuiltinKindFunction, 53, 0, "zeta"},
    {Cmd(68), kBuiltinKindFunction, 144, 0, "det"},
    {Cmd(69), kBuiltinKindFunction, 146, 0, "inverse"},
    {Cmd(70), kBuiltinKindFunction, 145, 0, "transpose"},
    {Cmd(71), kBuiltinKindFunction, 171, 0, "trace"},
    {Cmd(72), kBuiltinKindConstant, 64, 0, "left"},
    {Cmd(73), kBuiltinKindConstant, 65, 0, "right"},
    {Cmd(74), kBuiltinKindConstant, 66, 0, "bottom"},
    {Cmd(75), kBuiltinKindConstant, 67, 0, "top"},
    {Cmd(76), kBuiltinKindConstant, 69, 0, "west"},
    {Cmd(77), kBuiltinKindConstant, 68, 0, "east"},
    {Cmd(78), kBuiltinKindConstant, 70, 0, "south"},
    {Cmd(79), kBuiltinKindConstant, 71, 0, "north"},
    {Cmd(80), kBuiltinKindConstant, 72, 0, "radius"},
    {},
}};

bool gNamesLoaded = false;

bool IsShortNumber(const char* text) {
  std::size_t n = std::strlen(text);
  if (n == 0 || n > 4) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

int ClassOfKind(std::int32_t kind) {
  switch (kind) {
    case kBuiltinKindConstant: return 1;
    case kBuiltinKindOperator: return 4;
    case kBuiltinKindFunction: return 5;
    default: return 0;
  }
}

}  // namespace

void InitBuiltinNames() {
  gNamesLoaded = true;
  for (BuiltinDef& row : gTable) {
    if (row.nameStringId == 0) continue;
    if (const char* text = GetResString(row.nameStringId)) row.name = text;
  }
}

const BuiltinDef* BuiltinTable() {
  if (!gNamesLoaded) InitBuiltinNames();
  return gTable.data();
}

const BuiltinDef* FindBuiltinDef(int code) {
  if (code == 0) return nullptr;
  for (const BuiltinDef* row = BuiltinTable(); row->name; ++row)
    if (row->code == code) return row;
  return nullptr;
}

int InverseBuiltinCode(int code) { return code >= 256 ? code ^ 0x10 : -1; }

int BuiltinClassOfCode(int code) {
  const BuiltinDef* row = FindBuiltinDef(code);
  return row ? ClassOfKind(row->kind) : 0;
}

int BuiltinCodeOfName(const char* text) {
  if (!text) return -1;
  if (IsShortNumber(text)) return static_cast<int>(std::strtol(text, nullptr, 10));
  if (std::strcmp(text, "normal") == 0) return 0;
  for (const BuiltinDef* row = BuiltinTable(); row->name; ++row)
    if (std::strcmp(row->name, text) == 0) return row->code;
  return -1;
}

const char* GetBuiltinName(int code) {
  const BuiltinDef* row = FindBuiltinDef(code);
  return row ? row->name : "normal";
}

void FindBuiltinsNamedIn(const BuiltinDef* table, const char* text, int* first, int* second,
                         int* third) {
  int* outs[3] = {first, second, third};
  for (int* out : outs) *out = -1;
  int found = 0;
  for (const BuiltinDef* row = table; row->name || row->code; ++row) {
    if (!row->name || std::strcmp(row->name, text) != 0) continue;
    *outs[found < 3 ? found : 2] = row->code;
    ++found;
  }
}

void FindBuiltinsNamed(const char* text, int* first, int* second, int* third) {
  FindBuiltinsNamedIn(BuiltinTable(), text ? text : "", first, second, third);
}

}  // namespace calvora
