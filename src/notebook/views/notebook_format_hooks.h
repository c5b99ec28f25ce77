// The reader and writer of notebook files as the file commands use them: a file read into a
// new notebook with its window record, and a notebook written to a path. They are the
// notebook text format's own (notebook/file); tests put a format of their own in their place.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/zone.h"

namespace calvora {

struct Notebook;
class DocumentView;

// What a file gives besides its notebook: the window record and the notes to show.
struct NotebookFileHeader {
  bool hasWindow = false;  // the file gave a window rectangle
  Zone window;
  Point scroll;
  int width = 0;  // the scrollable size
  int height = 0;
  std::vector<int> notes;
};

// Where a view's window is, as the file records it.
struct ViewPlacement {
  Zone window;  // on the screen
  Point scroll;
  int width = 0;
  int height = 0;
};

struct NotebookFileFormat {
  // Reads the file (program path) into a new notebook; raises 625 when it cannot be read,
  // 841 for an empty file, 636 for bad data (nothing is left half-made).
  std::function<std::unique_ptr<Notebook>(const std::string& path, NotebookFileHeader& header)>
      read;
  // Writes the notebook to the path with the view's placement; raises on failure, and the
  // file that was there is then kept as it was.
  std::function<void(const std::string& path, const ViewPlacement& placement, Notebook& notebook)>
      write;
  // Writes a recovery file as it stands, with no read-back (empty: `write` is used).
  std::function<void(const std::string& path, const ViewPlacement& placement, Notebook& notebook)>
      writeRecovery;
};

const NotebookFileFormat& GetNotebookFileFormat();
// Installs a reader and writer (an incomplete format puts the notebook text format back);
// returns the previous ones.
NotebookFileFormat SetNotebookFileFormat(NotebookFileFormat format);

// Installs a format for the lifetime of the object (tests).
class ScopedNotebookFileFormat {
 public:
  explicit ScopedNotebookFileFormat(NotebookFileFormat format)
      : previous_(SetNotebookFileFormat(std::move(format))) {}
  ~ScopedNotebookFileFormat() { SetNotebookFileFormat(std::move(previous_)); }
  ScopedNotebookFileFormat(const ScopedNotebookFileFormat&) = delete;
  ScopedNotebookFileFormat& operator=(const ScopedNotebookFileFormat&) = delete;

 private:
  NotebookFileFormat previous_;
};

}  // namespace calvora
