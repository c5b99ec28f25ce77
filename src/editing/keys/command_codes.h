// The command codes that the key handlers and the interpreter name. A command code is a
// 16-bit number (passed as 32 bits); its high byte is its family: typed characters, symbol
// letters, templates, matrices, selection and structure commands, manipulations, graph and
// notebook commands.
#pragma once
#include <cstdint>

namespace calvora {

// A character typed on the keyboard: this base plus the character.
inline constexpr std::int32_t kCodeTypedChar = 0x0F00;
// A symbol letter: this base plus the key typed for the symbol.
inline constexpr std::int32_t kCodeSymbolLetter = 0x1200;
// A palette operator button: this base plus the character; the same as typing it.
inline constexpr std::int32_t kCodePaletteChar = 0x4700;

// Characters with a meaning of their own.
inline constexpr std::int32_t kCharBackspace = 0x08;
inline constexpr std::int32_t kCharTab = 0x09;
inline constexpr std::int32_t kCharReturn = 0x0A;
inline constexpr std::int32_t kCharBackquote = '`';
inline constexpr unsigned char kCharDerivative = 0xA4;
inline constexpr unsigned char kCharExponentMark = 0x90;

// Edit commands and switches.
inline constexpr std::int32_t kCodeNop = 0;
inline constexpr std::int32_t kCodeBackspaceKey = 0x6106;  // the key map's code for Backspace
inline constexpr std::int32_t kCodeUndo = 0x6111;
inline constexpr std::int32_t kCodeCut = 0x6113;
inline constexpr std::int32_t kCodeCopy = 0x6114;
inline constexpr std::int32_t kCodePaste = 0x6115;
inline constexpr std::int32_t kCodeClear = 0x6116;
inline constexpr std::int32_t kCodeCopyPicture = 0x6124;
inline constexpr std::int32_t kCodeCopyEncoding = 0x6125;
inline constexpr std::int32_t kCodeCopyPdf = 0x6126;
inline constexpr std::int32_t kCodeSavePdf = 0x6127;
inline constexpr std::int32_t kCodeToggleRuler = 0x6203;
inline constexpr std::int32_t kCodeAutoSimplify = 0x6208;
inline constexpr std::int32_t kCodeAutoCasing = 0x6209;

// Selection commands.
inline constexpr std::int32_t kCodeSelectInside = 0x6300;
inline constexpr std::int32_t kCodeSelectOutside = 0x6301;
inline constexpr std::int32_t kCodeSelectStatement = 0x6302;
inline constexpr std::int32_t kCodeSelectFirst = 0x6303;
inline constexpr std::int32_t kCodeNextPlaceholder = 0x6304;
inline constexpr std::int32_t kCodeStepOut = 0x6305;
inline constexpr std::int32_t kCodeSelectRelation = 0x6306;
inline constexpr std::int32_t kCodeSelectAll = 0x6307;
inline constexpr std::int32_t kCodeCaretLeft = 0x6310;
inline constexpr std::int32_t kCodeCaretRight = 0x6311;
inline constexpr std::int32_t kCodeCaretUp = 0x6312;
inline constexpr std::int32_t kCodeCaretDown = 0x6313;
// Home and End, Page Up and Page Down, Ctrl+Home and Ctrl+End.
inline constexpr std::int32_t kCodeLineStart = 0x6320;
inline constexpr std::int32_t kCodeLineEnd = 0x6321;
inline constexpr std::int32_t kCodePageUp = 0x6330;
inline constexpr std::int32_t kCodePageDown = 0x6331;
inline constexpr std::int32_t kCodeNotebookStart = 0x6340;
inline constexpr std::int32_t kCodeNotebookEnd = 0x6341;

// Structure commands.
inline constexpr std::int32_t kCodeDelete = 0x6602;
inline constexpr std::int32_t kCodeMatrixRow = 0x6603;
inline constexpr std::int32_t kCodeMatrixColumn = 0x6604;
inline constexpr std::int32_t kCodeOutdent = 0x6631;
inline constexpr std::int32_t kCodeIndent = 0x6632;
inline constexpr std::int32_t kCodeNewStatement = 0x6641;
inline constexpr std::int32_t kCodeNewTextItem = 0x6642;
inline constexpr std::int32_t kCodeNewIndependence = 0x6643;
inline constexpr std::int32_t kCodeMakeRule = 0x6644;
inline constexpr std::int32_t kCodeNewDeclaration = 0x6645;

// Insertions.
inline constexpr std::int32_t kCodeNumberCells = 0x5401;
inline constexpr std::int32_t kCodeMakeTable = 0x7520;
inline constexpr std::int32_t kCodeRandomNumber = 0x8000;
inline constexpr std::int32_t kCodeNewtonSolve = 0x8007;
inline constexpr std::int32_t kCodeSplitEquation = 0x8008;

// Notebook and file commands.
inline constexpr std::int32_t kCodeNewNotebook = 0x7560;
inline constexpr std::int32_t kCodeOpenNotebook = 0x7561;
inline constexpr std::int32_t kCodeExit = 0x7565;
inline constexpr std::int32_t kCodeStarterLibrary = 0x7566;
inline constexpr std::int32_t kCodeTextFont = 0x6400;

// Messages of the key handlers.
inline constexpr int kMsgBadDeclaration = 704;
inline constexpr int kMsgTooLong = 826;
inline constexpr int kMsgSamePlaceholderRow = 828;
inline constexpr int kMsgNotInMatrix = 671;
inline constexpr int kMsgNoSlot = 636;
inline constexpr int kMsgNumberRange = 832;  // a cell number outside the integers
inline constexpr int kMsgNoTextItems = 851;  // a new statement made in place of a text item

// Whether the code deletes the selection: Delete, Clear and Cut (after its copy).
inline bool IsDeleteCode(std::int32_t code) {
  return code == kCodeDelete || code == kCodeClear || code == kCodeCut;
}

}  // namespace calvora
