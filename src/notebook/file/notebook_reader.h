// Reading notebook text: the header (version, author stamp, window line) and the body, a
// sequence of records and typed characters. A record is a tilde (or the byte 255) and a
// letter; it makes an item, sets a setting or moves the insertion point. Every other
// character goes to the key sink as if the user had typed it into the current selection.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/handle.h"
#include "core/nodes/tree_height.h"
#include "core/nodes/unique_tree.h"
#include "notebook/file/notebook_writer.h"
#include "message_numbers.h"

namespace calvora {

struct Notebook;
class oIStream;

// Parentheses the typed text of one file may keep open at once: twice the replay's tree-depth
// limit (a function word and its operand's parentheses open two per level), so that what a
// replay builds is read back.
inline constexpr int kMaxTypedDepth = 2 * kMaxTreeHeight;
// The memory one file's read may take (its nodes, graph grids, matrices and table values):
// a base, and so much more per byte of the text; a file that asks for more is refused with
// 636 before the memory is taken.
inline constexpr std::size_t kReadMemoryBudget = std::size_t{512} << 20;
inline constexpr std::size_t kReadMemoryPerByte = 256;
// Graph and case-theory records one place may keep open at once.
inline constexpr int kMaxRecordNesting = 64;

// Where the typed characters of a body go.
class KeySink {
 public:
  virtual ~KeySink() = default;
  // Around one read: the sink switches undo and change notices off and back.
  virtual void BeginReplay() {}
  virtual void EndReplay() {}
  virtual void TypeKey(std::int32_t code) = 0;
  // A run of typed characters with no record among them: the sink may build at once what
  // typing them builds. False (nothing done) to have them typed key by key.
  virtual bool TypeText(std::string_view) { return false; }
};

// The reader of one record letter, for records whose items live in upper layers (graphs,
// plot items, tables, sample data). It reads the record's fields from ReaderIn() and ends
// with a selection; `entry` is the selected place the record applies to.
using RecordReaderFn = void (*)(ObjHandle entry, std::int32_t range);
void SetRecordReader(char letter, RecordReaderFn fn);
// Inserts a record's new item after the place (into an empty container selected for
// insertion, else after the place's item and its outline subtree) and hands it over.
ObjHandle InsertRecordItem(UniqueTree& item, ObjHandle entry, std::int32_t range);
// The container InsertRecordItem puts an item read at this place in; null when none.
ObjHandle RecordItemContainer(ObjHandle entry, std::int32_t range);

struct ReadOptions {
  bool forceOpen = false;  // clamp numbers and cut words instead of failing
  // Pasted text: the records that change the notebook's state rather than its content
  // (lock, settings and keys, version and author, window, foreign data) are read and
  // dropped, and the notebook's settings are not applied again.
  bool pasting = false;
  std::size_t inputBytes = 0;  // the size of the text read, when known (its memory budget)
};

// The memory budget of a read with these options.
std::size_t ReadMemoryBudget(const ReadOptions& options);

// What one read of a file gives besides the notebook.
struct ReadReport {
  WindowPlacement placement;
  std::vector<int> notes;  // warnings and notes to show (838, 839, 700, 780)
  int error = 0;           // the message of a failed read (0: none)
  double knowledgeSeconds = 0;  // the time the knowledge build after the read took
};

// Reads a notebook file from the stream into a new notebook, which is returned. On a data
// error the notebook is deleted and the error raised, unless force open keeps what was read
// (the report then names the error).
std::unique_ptr<Notebook> ReadNotebookStream(oIStream& in, KeySink& keys,
                                             const ReadOptions& options, ReadReport& report);
// The same from a text in memory.
std::unique_ptr<Notebook> ReadNotebookText(const std::string& text, KeySink& keys,
                                           const ReadOptions& options, ReadReport& report);

// Replays a body (records and typed text) into the current notebook at its selection, as
// paste does; the file version is taken as the program's own.
void ReadNotebookRecords(oIStream& in, KeySink& keys, const ReadOptions& options,
                         ReadReport& report);

// The author stamp after a version line: '#' address, '$' name.
void DecodeStampAddress(const std::string& word, char* out, std::size_t size);
void DecodeStampName(const std::string& word, char* out, std::size_t size);

}  // namespace calvora
