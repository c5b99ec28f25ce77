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

// Writes the whole encoding of the tree (raises on a failing stream).
void WriteExprEncoding(oOStream& out, const eExpr& root, const ExprEncodingOptions& options);
std::string ExprEncodingText(const eExpr& root, const ExprEncodingOptions& options);
// Reads one encoding starting at "]|Expr|["; malformed input raises 636.
DecodedExpr ReadExprEncoding(oIStream& in);
DecodedExpr ReadExprEncodingMem(const char* text, std::size_t length);
// The first encoding inside the text (plain or Base64 after "]|Expr|[B64"), or null.
std::unique_ptr<eExpr> FindExprEncoding(std::string_view text);

}  // namespace calvora
