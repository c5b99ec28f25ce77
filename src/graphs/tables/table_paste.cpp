#include "graphs/tables/table_paste.h"

#include <memory>

#include "platform/system/paths.h"
#include "algebra/commands/steps/recompute.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "core/nodes/unique_tree.h"
#include "core/user_services.h"
#include "editing/highlight.h"
#include "graphs/graphs_services.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_files.h"
#include "graphs/tables/table_placing.h"
#include "core/io/stream_file.h"
#include "core/io/stream_memory.h"

namespace calvora {
namespace {

constexpr std::size_t kCopyCapacity = 1000;

void Show(int message) {
  if (message) GetUserServices().ShowError(message);
  if (message) ClearErrorFlag();
}

// Loaded or pasted values replace the table's: the highlight goes off and the old values are
// kept for Undo.
void PrepareForEdit(ObjHandle table) {
  ShowHilite(false);
  GetCoreServices().UndoSaveReplace(table);
}

// The values changed: what depends on the table is told, and the notebook laid out again.
void TableChanged(ObjHandle table) {
  PropChanged(table);
  GetCoreServices().RelayoutNotebook(FindNotebook(table));
}

void ReadText(ObjHandle table, std::string_view text) {
  oIMemoryStream in(text.data(), text.size());
  ReadTableValues(table, in, -1);
}

// Reads the text into a fresh table; the table is freed when the reading raises.
ObjHandle ReadNewTable(bool complex, std::string_view text) {
  UniqueTree table(complex ? NewComplexTable(0, 1, 0, nullptr) : NewRealTable(0, 1, 0, nullptr));
  ReadText(table.get(), text);
  return table.release();
}

}  // namespace

void SaveTableValuesTo(ObjHandle table, const std::string& path) {
  // Left unclosed by a raise, the stream removes its temporary file: the target stays whole.
  auto out = NewOFileStream(path, false);
  WriteTableValues(table, *out);
  out->close();
}

void SaveTableValues(ObjHandle table) {
  const char* name = GetResString(kMsgTableFileName);
  std::string path = BuildPath("", name, "");
  if (!GetUserServices().AskSavePath(GetResString(kMsgTableSavePrompt), path)) return;
  Show(RunGuarded([&] { SaveTableValuesTo(table, path); }));
}

void LoadTableValuesFrom(ObjHandle table, const std::string& path) {
  std::unique_ptr<oIFileStream> in;
  const int opened = RunGuarded([&] { in = NewIFileStream(path); });
  if (opened) {
    SetErrorFileName(path.c_str());
    RaiseError(opened);
  }
  const int raised = RunGuarded([&] { ReadTableValues(table, *in, -1); });
  in->close();
  TableChanged(table);
  RaiseIfError(raised);
}

void LoadTableValues(ObjHandle table) {
  std::string path;
  if (!GetUserServices().AskOpenPath(GetResString(kMsgTableLoadPrompt), path, kTableFileTypes))
    return;
  PrepareForEdit(table);
  Show(RunGuarded([&] { LoadTableValuesFrom(table, path); }));
}

void CopyTableValues(ObjHandle table) {
  oOMemoryStream out(kCopyCapacity);
  WriteTableValues(table, out);
  const std::string text = out.detach();
  GetGraphsServices().PutClipboardText(text);
}

void PasteTableValues(ObjHandle table) {
  std::string text;
  if (!GetGraphsServices().ClipboardText(text)) return;
  PrepareForEdit(table);
  const int raised = RunGuarded([&] { ReadText(table, text); });
  TableChanged(table);
  RaiseIfError(raised);
}

ObjHandle TableFromText(std::string_view text) {
  ObjHandle table = kNoObj;
  const int raised = RunGuarded([&] { table = ReadNewTable(false, text); });
  if (raised == 0) return table;
  ClearErrorFlag();
  return ReadNewTable(true, text);
}

void PasteTable() {
  std::string text;
  if (!GetGraphsServices().ClipboardText(text)) return;
  ObjHandle table = TableFromText(text);
  PlaceTablesAfter({table}, kNoObj);
}

}  // namespace calvora
