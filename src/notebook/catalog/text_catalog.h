// Text catalogues: the data that tells the catalogue-driven text generator how to turn a
// display tree into text. A catalogue holds 19 blocks of 256 template strings (block 0 the
// structure templates, block 1 the characters of faces the catalogue does not name, blocks
// 2 to 17 the characters of catalogue fonts 0 to 15, block 18 function names), 40 fonts and
// a sample tree. It is read from a file of tagged lines:
//   Cb<block><declared size>   begins a block (integers in the compact integer text)
//   Cs<text>                   one string, escapes "?ddd" kept as they stand
//   Ce                         ends the block (256 strings expected)
//   Cf<font><style record>     a catalogue font
//   Cp]|Expr|[...]|[           the sample tree
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/objects/expr.h"
#include "display/objects/style_record.h"

namespace calvora {

class oIStream;

inline constexpr int kCatalogBlocks = 19;
inline constexpr int kCatalogFonts = 40;
inline constexpr int kBlockStrings = 256;
// The header of a block: used length, allocated size and 257 offsets, 32 bits each.
inline constexpr std::size_t kBlockHeaderBytes = 1036;
inline constexpr std::int32_t kBlockSizeExtra = 518;
// A declared size leaves room for at least the 256 ending NULs, and is kept to a size no
// real catalogue needs so that damaged input cannot ask for any amount of memory.
inline constexpr std::int32_t kMinDeclaredBlockSize = kBlockSizeExtra + kBlockStrings;
inline constexpr std::int32_t kMaxDeclaredBlockSize = 1 << 20;

// 256 NUL-ended strings from byte 1036 of an allocated area; the offsets of string k (and
// the one just past string 255) are made when the block is closed.
struct StringBlock {
  std::vector<char> bytes;
  std::uint32_t used = kBlockHeaderBytes;
  std::uint32_t allocated = kBlockHeaderBytes;
  std::array<std::uint32_t, kBlockStrings + 1> offsets{};
  bool closed = false;

  // String k without its NUL (empty for a block not closed or k out of range).
  std::string_view string(int k) const;
};

struct TextCatalog {
  std::array<std::unique_ptr<StringBlock>, kCatalogBlocks> blocks;
  std::array<dobj::StyleRecord, kCatalogFonts> fonts{};
  std::array<bool, kCatalogFonts> fontSet{};  // an entry never set matches no face
  std::unique_ptr<eExpr> sample;

  // String k of block b (empty when there is none).
  std::string_view string(int b, int k) const;
};

// The built-in defaults: every character block maps code k to the character itself ("?ddd"
// below 32 and for 127, "?" for 0), block 0 is empty but for the root template "?a?b", the
// sample is a one-row matrix of two placeholders and no font is set.
void InitCatalog(TextCatalog& catalog);
void FreeCatalog(TextCatalog& catalog);
// Reads a catalogue file over the catalogue: what the file defines replaces what was there.
// Malformed input (a bad integer, a block, font or size out of range) raises 636; what was
// read before it stays.
void ReadCatalog(TextCatalog& catalog, oIStream& in);
// Walks the strings from byte 1036 and makes the 257 offsets and the used length.
void MakeBlockOffsets(StringBlock& block);

// Bytes below 32 and 127 as "?" and three decimal digits, and back ("?" followed by three
// digits giving a byte; any other "?" stays).
std::string EscapeCatalogText(std::string_view text);
std::string UnescapeCatalogText(std::string_view text);

// The catalogue the generator uses (the built-in defaults until a file is read).
TextCatalog& ActiveCatalog();
// The path of the file of that name in the folder, whatever the case of its letters ("" when
// there is none). An exact match wins over the others.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);
// The defaults, then the catalogue file of that name in the folder when there is one (found
// whatever its case); returns whether a file was read. A malformed file raises 636 after
// the catalogue is set back to the defaults.
bool LoadCatalogFile(TextCatalog& catalog, const std::string& folder, const std::string& name);

inline constexpr const char* kLinearTextCatalogName = "KorvText.CAT";

}  // namespace calvora
