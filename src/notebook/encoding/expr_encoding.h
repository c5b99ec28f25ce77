// The display-object encoding: a display tree as printable text between "]|Expr|[" and
// "]|[", as notebook files, the clipboard and pictures carry it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace calvora {

class eExpr;
class oIStream;
class oOStream;

struct ExprEncodingOptions {
  const char* linePrefix = nullptr;  // written before each cut of a long line (null: no cuts)
  bool hasBackground = false;        // the background colour below is written
  std::uint8_t backRed = 255, backGreen = 255, backBlue = 255;
  bool includeBitmaps = true;
  bool includeObjectData = true;
  bool relative = false;
};

// What the reader gives back: the root node and the background the encoding names.
struct DecodedExpr {
  std::unique_ptr<eExpr> root;
  bool hasBackground = false;
  std::uint8_t backRed = 255, backGreen = 255, backBlue = 255;
};

// Writes the whole encoding of the tree (raises on a failing stream). A text item's header
// is written as its child: the reader gives back the child, which the item wraps again.
// More than 50 fonts in one tree raise 661.
void WriteExprEncoding(oOStream& out, const eExpr& root, const ExprEncodingOptions& options);
std::string ExprEncodingText(const eExpr& root, const ExprEncodingOptions& options);
// Reads one encoding starting at "]|Expr|["; malformed input raises 636.
DecodedExpr ReadExprEncoding(oIStream& in);
DecodedExpr ReadExprEncodingMem(const char* text, std::size_t length);
// The first encoding inside the text (plain or Base64 after "]|Expr|[B64"), or null.
// Errors of a plain encoding reach the caller; errors inside Base64 text give null.
std::unique_ptr<eExpr> FindExprEncoding(std::string_view text);

// Display trees deeper than this many levels are refused by the reader (636).
inline constexpr int kMaxEncodingDepth = 600;
// The version this program writes; a later one is read with note 658.
inline constexpr int kExprEncodingVersion = 32;

// Base64 with '@' in place of '/'; '=' in the third or fourth place of a group, or a
// character outside the alphabet, ends the text.
std::string DecodeBase64(std::string_view text);
// The text of a web page's parameter: line feeds, carriage returns and backslashes dropped,
// the four entities "&amp;" "&gt;" "&lt;" "&quot;" replaced; any other '&' ends the text.
std::string UnescapeHtmlText(std::string_view text);

}  // namespace calvora
