// The linear text of expressions: the keystrokes that build a tree when they are typed into
// a placeholder. One per-type table writes every node; notebook items write their records
// through the same table, so one recursive call writes a whole notebook body.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/handle.h"
#include "core/io/stream.h"

namespace calvora {

class oOMemoryStream;

// A break "~\n " is written before a node once the output has passed this many characters
// since the last break.
inline constexpr int kTextLineLength = 45;

// The state of one write, kept for its duration.
struct TextWriterState {
  oOStream* out = nullptr;
  std::int64_t lineLimit = kTextLineLength;
  bool writeSteps = false;     // conclusions carry their "~s" step lists
  bool writeSamples = false;   // plot items carry their sample data
  bool fullReals = false;      // reals at full precision (always for files)
  int displayDigits = 15;      // the notebook's digits, for reals not at full precision
};
TextWriterState& TextWriter();

// Writes one node to TextWriter().out; a null node writes "?". With parenthesize the node
// is put in parentheses where its parent needs them.
void WriteObjText(ObjHandle node, bool parenthesize);
// The output stream's character count plus one line length becomes the line limit.
void ResetTextLineLimit();
// The text with the writer's line breaks ("~\n ", which the reader skips) taken out: two
// trees of the same meaning may differ in typed parentheses, which write nothing but move
// where a line is broken; compared without the breaks, their texts are the same.
std::string WithoutLineBreaks(const std::string& text);

// The entry of a type in the table; items and upper layers install theirs at start-up.
using TextWriterFn = void (*)(ObjHandle node);
void SetTextWriterEntry(char type, TextWriterFn fn);
TextWriterFn TextWriterEntry(char type);

// Copy as text: a memory stream becomes the writer's output, and its text is taken back.
void NewTextWriterStream();
std::string TakeTextWriterText();

// The text of one expression (reals at full precision), for tests and tools.
std::string ExpressionText(ObjHandle node);

}  // namespace calvora
