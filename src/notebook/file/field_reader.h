// The field readers of the notebook text format and the state of one read. Every number
// field is a blank-separated word; "?" stands for the low end of its range. Data a field
// cannot take raises 636, except under force open, where numbers are clamped into their
// range and over-long words are cut.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/handle.h"
#include "core/io/stream.h"
#include "message_numbers.h"

namespace calvora {

struct Notebook;

// Where the items of a record go: one context for each place selected when reading began.
struct InsertionContext {
  ObjHandle container;
  int index = 0;    // the item slot at which reading began
  int level = 0;    // the outline level of the place
  int nesting = 0;  // graph and case-theory records opened and not yet closed
};

struct ReaderState {
  oIStream* in = nullptr;
  Notebook* notebook = nullptr;
  int version = 0;
  bool version100 = false;
  bool below111 = false;
  bool below151 = false;
  bool forceOpen = false;
  bool pasting = false;  // state records are dropped (ReadOptions::pasting)
  bool running = false;
  std::vector<InsertionContext> contexts;
  int context = 0;
  int typedDepth = 0;  // parentheses opened by the replayed text and not yet closed
};
ReaderState& Reader();

// The reader's stream (636 when none is set).
oIStream& ReaderIn();
// The next character; the end of the stream raises 636.
int ReadCharInField();

std::int32_t ReadShort(std::int32_t low, std::int32_t high);
std::int32_t ReadLong(std::int32_t low, std::int32_t high);
// One word of at most size - 3 characters (without its separator).
std::string ReadWord(int size);
// A double-quoted string (no escapes) or a word ended by a blank; 636 when it has size - 1
// characters or more (also under force open).
std::string ReadString(int size);
// The characters up to the count-th colon, blanks, line ends and tildes left out; the
// stream is left as it was.
std::string PeekColonFields(int count);
struct FileRect {
  int top = 0, left = 0, bottom = 0, right = 0;
};
FileRect ReadRect();
void ReadVec3(double out[3]);
// The item named by a reference path read in the current context.
ObjHandle ReadItemRef();
// Skips the rest of the line (its line feed included); the end of the stream ends it.
void SkipLine();

}  // namespace calvora
