// Notebook files on disk: saving never loses the old file (the new text goes to a temporary
// file in the same folder, is flushed and synced, renamed over the old one, and the folder
// is synced), and opening reads a file into a new notebook or raises with nothing half-made.
#pragma once
#include <memory>
#include <string>

#include "notebook/file/notebook_reader.h"
#include "message_numbers.h"

namespace calvora {

struct Notebook;

// The bytes a save puts in the file (every CR and LF a line feed), with the window's
// placement (none: an empty window line).
std::string SavedNotebookText(Notebook& notebook, const WindowPlacement* placement);
// Reads the bytes of a notebook file held in memory as Open reads the file.
std::unique_ptr<Notebook> ReadNotebookFileBytes(const std::string& bytes, KeySink& keys,
                                                const ReadOptions& options, ReadReport& report);
// The check a save makes before it replaces a file: the text reads back (as Open reads it, in
// memory, with no window) into a notebook that writes the same text again, line breaks aside.
bool SavedTextReadsBack(const std::string& text, const WindowPlacement* placement);

// Writes the notebook's text, reads it back in memory (no window) and writes that again:
// only when both texts are the same does the new file replace the old one. Otherwise the old
// file stays, the text goes to `recoveryPath` (when given) and 4601 is raised with both
// names as the error detail. Raises 855 for a notebook opened locked (nothing is written),
// 625 with the system's reason when the file cannot be written (the old file is then
// unchanged).
void SaveNotebookFile(Notebook& notebook, const std::string& path,
                      const WindowPlacement* placement = nullptr,
                      const std::string& recoveryPath = std::string());
// Writes the notebook's text to the file as it stands, with no read-back (recovery files).
void WriteNotebookFileUnverified(Notebook& notebook, const std::string& path,
                                 const WindowPlacement* placement = nullptr);
// Raises 625 when the file cannot be read, 841 for an empty file, 636 for bad data.
std::unique_ptr<Notebook> OpenNotebookFile(const std::string& path, KeySink& keys,
                                           const ReadOptions& options, ReadReport& report);

// Tests stand in for a faulty writer: the fault changes the text after it is written and
// before it is read back (null: none). Returns the previous fault.
using SavedTextFault = void (*)(std::string& text);
SavedTextFault SetSavedTextFaultForTesting(SavedTextFault fault);

}  // namespace calvora
