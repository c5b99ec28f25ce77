// The table of built-in names: the constants, functions and operators that a declaration
// can stand for through its behaviour setting (menu 102). Files store the codes, so a
// code, once given, is never changed.
#pragma once
#include <cstdint>

namespace calvora {

// What kind of thing a built-in is; a declaration bound to it takes the kind's class.
enum BuiltinKind : std::int32_t {
  kBuiltinKindConstant = 1,  // class 1
  kBuiltinKindOperator = 4,  // class 4 (the differential d)
  kBuiltinKindFunction = 5,  // class 5
};

// One row: the command of menu 102 that chooses it, its kind, its code, the string-table
// number of its localised name (0 for a literal name) and its name.
struct BuiltinDef {
  std::int32_t commandId = 0;
  std::int32_t kind = 0;
  std::int32_t code = 0;
  std::int32_t nameStringId = 0;
  const char* name = nullptr;
};

inline constexpr int kBuiltinRowCount = 71;
inline constexpr int kMenuBuiltinFirstCommand = 102 << 8 | 1;  // the "normal" item

// Codes used by name elsewhere in the program.
enum BuiltinCode : std::int32_t {
  kBuiltinNone = 0,
  kBuiltinPi = 1,
  kBuiltinE = 2,
  kBuiltinInfinityCode = 3,
  kBuiltinImaginaryI = 4,
  kBuiltinImaginaryJ = 5,
  kBuiltinEulerGamma = 6,
  kBuiltinD = 16,
  kBuiltinLog = 32,
  kBuiltinRe = 33,
  kBuiltinIm = 34,
  kBuiltinGraphLeft = 64,
  kBuiltinGraphRight = 65,
  kBuiltinGraphBottom = 66,
  kBuiltinGraphTop = 67,
  kBuiltinGraphEast = 68,
  kBuiltinGraphWest = 69,
  kBuiltinGraphSouth = 70,
  kBuiltinGraphNorth = 71,
  kBuiltinGraphRadius = 72,
  kBuiltinFromPolar = 128,
  kBuiltinFromCylindrical = 130,
  kBuiltinFromSpherical = 132,
  kBuiltinSin = 256,
  kBuiltinCos = 257,
  kBuiltinTan = 258,
  kBuiltinExp = 291,
  kBuiltinLn = 307,
};

// The rows in table order, ended by a row of zeros (kBuiltinRowCount rows before it).
// The localised names are loaded on first use (or by InitBuiltinNames).
const BuiltinDef* BuiltinTable();
// The row of a code, or null.
const BuiltinDef* FindBuiltinDef(int code);

// Module initialiser: loads the localised names from the string table.
void InitBuiltinNames();

// The code of the inverse function of a function code from 256 on (bit 0x10 flipped);
// -1 for a code below 256.
int InverseBuiltinCode(int code);

// The class (1-5) a declaration bound to the code takes; 0 for a code with no row.
int BuiltinClassOfCode(int code);

// A text of one to four digits gives its value; otherwise the code of the row whose name is
// the text, 0 for "normal", -1 for any other text.
int BuiltinCodeOfName(const char* text);
// The name of the code's row, "normal" when no row has the code. The text stays valid.
const char* GetBuiltinName(int code);

// The codes of the first three rows, in table order, whose name is the text (compared
// case-sensitively); a fourth or later match overwrites the third; -1 for none.
void FindBuiltinsNamed(const char* text, int* first, int* second, int* third);
// The same over a table of one's own (ended by a row whose code and name are zero).
void FindBuiltinsNamedIn(const BuiltinDef* table, const char* text, int* first, int* second,
                         int* third);

}  // namespace calvora
