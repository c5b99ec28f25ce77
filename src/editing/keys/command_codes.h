// The command codes that the key handlers and the interpreter name. A command code is a
// 16-bit number (passed as 32 bits); its high byte is its family: typed characters, symbol
// letters, templates, matrices, selection and structure commands, manipulations, graph and
// notebook commands.
#pragma once
#include <cstdint>

#include "core/command_table.h"
#include "message_numbers.h"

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

// No command. The commands themselves are named in core/command_table.h.
inline constexpr std::int32_t kCodeNop = 0;

// Whether the code deletes the selection: Delete, Clear and Cut (after its copy).
inline bool IsDeleteCode(std::int32_t code) {
  return code == kCodeDelete || code == kCodeClear || code == kCodeCut;
}

}  // namespace calvora
