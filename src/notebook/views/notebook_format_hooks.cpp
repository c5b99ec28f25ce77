#include "notebook/views/notebook_format_hooks.h"

#include "core/user_services.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_file.h"
#include "notebook/notebook.h"
#include "notebook/notebook_services.h"
#include "notebook/views/notebook_files.h"

namespace calvora {
namespace {

std::unique_ptr<Notebook> ReadTextFormat(const std::string& path, NotebookFileHeader& header) {
  EditingKeySink keys;
  ReadOptions options;
  // Ctrl+Alt held at Open forces a notebook with a data error open, as far as it reads.
  options.forceOpen = CtrlAndAltHeld();
  ReadReport report;
  std::unique_ptr<Notebook> notebook = OpenNotebookFile(path, keys, options, report);
  if (report.error != 0) report.notes.push_back(report.error);
  const WindowPlacement& p = report.placement;
  header.hasWindow = true;
  header.window = Zone{p.left, p.top, p.left + p.width, p.top + p.height, 0, 0};
  header.scroll = Point{p.hScroll, p.vScroll};
  header.width = p.hRange;
  header.height = p.vRange;
  header.notes = report.notes;
  return notebook;
}

WindowPlacement FilePlacement(const ViewPlacement& v) {
  WindowPlacement p;
  p.left = v.window.left;
  p.top = v.window.top;
  p.width = v.window.right - v.window.left;
  p.height = v.window.bottom - v.window.top;
  p.hScroll = v.scroll.x;
  p.vScroll = v.scroll.y;
  p.hRange = v.width;
  p.vRange = v.height;
  return p;
}

// Saved verified: a text that does not read back goes to a recovery file beside the path.
void WriteTextFormat(const std::string& path, const ViewPlacement& v, Notebook& notebook) {
  const WindowPlacement p = FilePlacement(v);
  SaveNotebookFile(notebook, path, p.width > 0 && p.height > 0 ? &p : nullptr, RecoveryName(path));
}

void WriteRecoveryTextFormat(const std::string& path, const ViewPlacement& v, Notebook& notebook) {
  const WindowPlacement p = FilePlacement(v);
  WriteNotebookFileUnverified(notebook, path, p.width > 0 && p.height > 0 ? &p : nullptr);
}

NotebookFileFormat TextFormat() {
  return NotebookFileFormat{ReadTextFormat, WriteTextFormat, WriteRecoveryTextFormat};
}

NotebookFileFormat& Format() {
  static NotebookFileFormat format = TextFormat();
  return format;
}

}  // namespace

const NotebookFileFormat& GetNotebookFileFormat() { return Format(); }

NotebookFileFormat SetNotebookFileFormat(NotebookFileFormat format) {
  NotebookFileFormat previous = std::move(Format());
  Format() = format.read && format.write ? std::move(format) : TextFormat();
  return previous;
}

}  // namespace calvora
