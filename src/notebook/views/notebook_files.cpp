#include "core/dialog_args.h"
#include "notebook/views/notebook_files.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/system/paths.h"
#include "platform/system/file_types.h"
#include "platform/system/codepage.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/io/stream.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "core/user_services.h"
#include "display/items/text_items.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/file/notebook_file.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/notebook_services.h"
#include "notebook/views/document_view.h"
#include "notebook/views/notebook_format_hooks.h"

namespace calvora {
namespace {

// The file commands' own state.
struct FileCommandState {
  int untitledCounter = 1;
  std::string untitledRecoveryFolder;
};
FileCommandState gFiles;

NotebookServices& Services() { return GetNotebookServices(); }

// The lock and never-saved messages are notes; anything else is an error.
void Tell(int message) {
  if (message == kMsgFileLocked || message == kMsgNeverSaved)
    GetUserServices().ShowNote(message);
  else
    GetUserServices().ShowError(message);
}

bool FileExistsAt(const std::string& nativePath) {
  std::error_code ec;
  return std::filesystem::exists(nativePath, ec);
}

// A view that is destroyed (with its notebook, when it is its last view) unless released.
class ViewOwner {
 public:
  explicit ViewOwner(DocumentView* view) : view_(view) {}
  ~ViewOwner() {
    if (view_) view_->destroyWithoutAsking();
  }
  ViewOwner(const ViewOwner&) = delete;
  ViewOwner& operator=(const ViewOwner&) = delete;
  DocumentView* get() const { return view_; }
  DocumentView* release() {
    DocumentView* v = view_;
    view_ = nullptr;
    return v;
  }

 private:
  DocumentView* view_;
};

// A notebook that starts with an empty statement (after its declarations, as the new-notebook
// template does) opens with its placeholder selected, so that typing fills it.
void SelectLeadingPlaceholder(Notebook& nb) {
  int first = FirstProp(nb.root);
  while (first < ChildCount(nb.root) && (TypeOf(GetChild(nb.root, first)) == kObjDeclaration ||
                                         TypeOf(GetChild(nb.root, first)) == kObjIndependence))
    ++first;
  if (first >= ChildCount(nb.root)) return;
  ObjHandle item = GetChild(nb.root, first);
  if (TypeOf(item) != kObjGiven || ChildCount(item) < 1) return;
  ObjHandle expr = GetChild(item, 0);
  if (TypeOf(expr) != kObjUndefined) return;
  ClearSelList(nb.selList);
  SetSelRec(nb.selList.slots[0], expr, kSelWhole);
}

// The end of opening a read notebook (whose knowledge the reader built): current notebook,
// layout and window.
void FinishOpenNotebook(DocumentView& view) {
  Notebook* nb = view.notebook;
  // What reading put into the notebook is no change of the user's.
  nb->dirty = 0;
  nb->editCount = 0;
  SelectLeadingPlaceholder(*nb);
  SetCurrentNotebook(nb, &view);
  SetCurrentFileView(&view);
  ScrollViewToShow(&view, nb, kNoObj, kSelWhole, nullptr);
  UpdateNotebookMenus();
  view.showWindow();
}

void ShowBlankNotebook() {
  DocumentView* view = NewNotebookDocument(std::string(), nullptr, true);
  view->blank = true;
  Notebook& nb = *view->notebook;
  // The display takes its settings, the Cymbol switch among them, from the notebook's.
  nb.settings.useCymbol = 0;
  SetCurrentNotebook(&nb, view);
  SetCurrentFileView(view);
  MakeDeclarationsSection(nb);
  nb.dirty = 0;
  ScrollViewToShow(view, &nb, kNoObj, kSelWhole, nullptr);
  BuildKnowledge(nb.root);
  UpdateNotebookMenus();
  view->showWindow();
}

// The view showing the file already (the same file, by its canonical path), or null.
DocumentView* ViewOfPath(const std::string& path) {
  std::string native = platform::AnsiToUtf8(path);
  for (DocumentView* v = FirstDocumentView(); v; v = v->nextFileView)
    if (!v->untitled && SameFilePath(platform::AnsiToUtf8(v->path), native)) return v;
  return nullptr;
}

}  // namespace

std::string FileNamePart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string UntitledName() {
  std::string format = GetResString(kMsgUntitledFormat);
  std::string number = std::to_string(gFiles.untitledCounter++);
  std::size_t at = format.find("%d");
  if (at == std::string::npos) return format + " " + number;
  return format.replace(at, 2, number);
}

void ResetUntitledCounter() { gFiles.untitledCounter = 1; }

DocumentView* NewNotebookDocument(const std::string& path, const Zone* windowRect,
                                  bool untitled) {
  return NewNotebookDocument(std::make_unique<Notebook>(), path, windowRect, untitled);
}

DocumentView* NewNotebookDocument(std::unique_ptr<Notebook> notebook, const std::string& path,
                                  const Zone* windowRect, bool untitled) {
  std::string docPath = untitled ? UntitledName() : path;
  std::string title = FileNamePart(docPath);
  ViewOwner view(Services().NewDocumentView(title, windowRect));
  view.get()->attach(notebook.get(), title);
  // From here the notebook belongs to its views: it goes with the last of them.
  notebook.release();
  DocumentView* v = view.release();
  v->path = docPath;
  if (!path.empty()) v->sourcePath = path;
  v->untitled = untitled;
  v->blank = false;
  v->saveWithoutAsking = false;
  v->pageBreakState = 0;
  v->notebook->dirty = 0;
  return v;
}

DocumentView* OpenNotebookPath(const std::string& path, bool asUntitled) {
  if (DocumentView* open = ViewOfPath(path)) {
    open->bringToFront();
    return open;
  }
  char kind = GetFileTypeOf(path);
  if (kind == 'c') return nullptr;
  return OpenNotebookFileView(path, asUntitled || kind == 'N');
}

DocumentView* OpenNotebookFileView(const std::string& path, bool asUntitled,
                                   bool offerRecovery) {
  NotebookFileHeader header;
  const std::string recovery = asUntitled || !offerRecovery ? std::string() : LeftRecoveryFile(path);
  bool recover = !recovery.empty() && GetUserServices().AskYesNo(kMsgOfferRecovery);
  std::unique_ptr<Notebook> notebook;
  // A recovery file that does not read (another notebook's of the same stem, a cut-off one)
  // leaves the file itself to be read; it stays where it is.
  if (recover && RunGuarded([&] { notebook = GetNotebookFileFormat().read(recovery, header); }) != 0) {
    ClearErrorFlag();
    recover = false;
    header = NotebookFileHeader{};
  }
  if (!notebook) notebook = GetNotebookFileFormat().read(path, header);
  DocumentView* v = NewNotebookDocument(std::move(notebook), path,
                                        header.hasWindow ? &header.window : nullptr, asUntitled);
  if (header.width > 0 && header.height > 0)
    v->setPanorama(header.width, header.height, &header.scroll, false);
  for (int note : header.notes) Tell(note);
  if (!asUntitled && !v->writeLock.take(platform::AnsiToUtf8(path))) {
    v->untitled = true;
    Tell(kMsgFileLocked);
  }
  FinishOpenNotebook(*v);
  if (recover) {
    // The recovered edits are not in the file yet; the recovery file goes at their save.
    v->notebook->dirty = 1;
    v->recoveryPath = recovery;
  }
  return v;
}

void MakeDeclarationsSection(Notebook& notebook) {
  ObjHandle root = notebook.root;
  // The section's title item starts folded.
  const char* name = GetResString(kMsgDeclarationsTitle);
  ObjHandle title = NewTextItemFromString(name ? name : "", 0, 'c');
  SetFlags(title, kFlagCollapsed, 0);
  InsertChild(root, FirstProp(root), title);
  static const struct {
    const char* name;
    int declClass;
  } kNames[] = {{"x", 2}, {"y", 2}, {"z", 2}, {"a", 2}, {"c", 1}, {"n", 1}, {"k", 2}};
  for (const auto& n : kNames) DeclareVar(n.name, n.declClass, root);
  // pi, sin, cos, log and the derivative d.
  for (int code : {1, 256, 257, 32, 16}) DeclareBuiltin(root, code);
  ObjHandle placeholder = MakeUndefined();
  ObjHandle statement = NewProp(placeholder);
  AppendProp(statement, root);
  ClearSelList(notebook.selList);
  SetSelRec(notebook.selList.slots[0], placeholder, kSelWhole);
}

void NewNotebook() {
  DocumentView* view = nullptr;
  std::string templatePath = ProgramFolderPath(kNewNotebookTemplate);
  int raised = RunGuarded([&] { view = OpenNotebookPath(templatePath, true); });
  if (view) return;
  if (raised) ClearErrorFlag();
  ShowBlankNotebook();
}

void OpenNotebookDialog() {
  std::string path;
  if (GetUserServices().AskOpenPath(GetResString(kMsgOpenPrompt), path, nullptr)) OpenNotebookPath(path, false);
}

bool AskSaveAs(int prompt) {
  DocumentView* view = CurrentDocumentView();
  if (!view) return false;
  std::string path = view->path;
  if (!GetUserServices().AskSavePath(GetResString(prompt), path)) return false;
  view->path = path;
  std::string title = FileNamePart(path);
  RenameWindowMenuItems(title);
  view->setWindowTitle(title);
  view->untitled = false;
  return true;
}

bool SaveNotebookAs() {
  if (!AskSaveAs(kMsgSavePrompt)) return false;
  if (DocumentView* view = CurrentDocumentView()) view->save();
  return true;
}

bool SaveNotebook() {
  DocumentView* view = CurrentDocumentView();
  if (!view) return true;
  if (view->untitled) return SaveNotebookAs();
  view->save();
  return true;
}

bool SaveNotebookTo(Notebook& notebook, std::string& path, DocumentView& view,
                      bool keepName) {
  CheckNotLocked(&notebook);
  // The name takes its kind's extension before the write, so that the file written is the
  // one the next save writes again.
  char kind = path.find(".zrv") != std::string::npos ? 'P'
              : CtrlAndAltHeld()           ? 't'
                                                      : 'n';
  if (!keepName) SetFileExtension(path, kind);
  int raised = RunGuarded([&] { GetNotebookFileFormat().write(path, view.placement(), notebook); });
  if (raised) {
    ClearErrorFlag();
    // A file that could not be written is told as a failed save, with the file and the reason.
    Tell(raised == kMsgNoSuchFile ? kMsgSaveFailed : raised);
    return false;
  }
  notebook.dirty = 0;
  return true;
}

namespace {

// The path up to the first '.' of its file name.
std::string RecoveryStem(const std::string& path) {
  std::size_t slash = path.rfind('/');
  std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = path.find('.', start);
  return path.substr(0, dot == std::string::npos ? path.size() : dot);
}

}  // namespace

std::string RecoveryName(const std::string& path) {
  const std::string stem = RecoveryStem(path);
  std::string name = stem + ".rec";
  for (int n = 2; FileExistsAt(platform::AnsiToUtf8(name)); ++n)
    name = stem + " " + std::to_string(n) + ".rec";
  return name;
}

std::string LeftRecoveryFile(const std::string& path) {
  const std::string name = RecoveryStem(path) + ".rec";
  std::error_code ec, ef;
  const auto recovered = std::filesystem::last_write_time(platform::AnsiToUtf8(name), ec);
  const auto saved = std::filesystem::last_write_time(platform::AnsiToUtf8(path), ef);
  if (ec || (!ef && recovered < saved)) return std::string();
  return name;
}

void SetUntitledRecoveryFolder(const std::string& folder) {
  gFiles.untitledRecoveryFolder = folder;
  if (!folder.empty() && folder.back() != '/') gFiles.untitledRecoveryFolder += '/';
}

const std::string& UntitledRecoveryFolder() { return gFiles.untitledRecoveryFolder; }

std::string UntitledRecoveryName() {
  const std::string& folder = gFiles.untitledRecoveryFolder;
  if (folder.empty()) return std::string();
  std::error_code ec;
  std::filesystem::create_directories(platform::AnsiToUtf8(folder), ec);
  return RecoveryName(folder + "untitled");
}

int OpenUntitledRecoveries() {
  const std::string& folder = gFiles.untitledRecoveryFolder;
  if (folder.empty()) return 0;
  std::vector<std::string> left;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(platform::AnsiToUtf8(folder), ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".rec")
      left.push_back(folder + entry.path().filename().string());
  if (left.empty()) return 0;
  std::sort(left.begin(), left.end());
  if (!GetUserServices().AskYesNo(kMsgOfferUntitledRecovery)) {
    for (const std::string& name : left) std::filesystem::remove(platform::AnsiToUtf8(name), ec);
    return 0;
  }
  int opened = 0;
  for (const std::string& name : left) {
    NotebookFileHeader header;
    std::unique_ptr<Notebook> notebook;
    // One that does not read (cut off by the crash) stays where it is, and the others open.
    if (RunGuarded([&] { notebook = GetNotebookFileFormat().read(name, header); }) != 0) {
      ClearErrorFlag();
      continue;
    }
    DocumentView* v = NewNotebookDocument(std::move(notebook), std::string(),
                                          header.hasWindow ? &header.window : nullptr, true);
    FinishOpenNotebook(*v);
    v->notebook->dirty = 1;
    v->recoveryPath = name;
    ++opened;
  }
  return opened;
}

void RemoveRecoveryFile(DocumentView& view) {
  if (view.recoveryPath.empty()) return;
  std::error_code ec;
  std::filesystem::remove(platform::AnsiToUtf8(view.recoveryPath), ec);
  view.recoveryPath.clear();
}

namespace {

// The emergency close writes a changed notebook to its recovery file, asking nothing.
void SaveForRecovery(DocumentView& view) {
  view.writeLock.release();
  GetCoreServices().CheckUserAbort();
  if (view.untitled && view.recoveryPath.empty())
    view.recoveryPath = UntitledRecoveryFolder().empty() ? RecoveryName(view.path) : UntitledRecoveryName();
  view.untitled = false;
  int raised = RunGuarded([&] { view.writeRecovery(); });
  if (raised) {
    ClearErrorFlag();
    Tell(raised == kMsgNoSuchFile ? kMsgSaveFailed : raised);
  }
}

// The save question of a changed notebook; false when the close is cancelled.
bool AskToSave(DocumentView& view) {
  if (view.saveWithoutAsking) {
    GetCoreServices().CheckUserAbort();
    SaveNotebook();
    GetCoreServices().CheckUserAbort();
    return true;
  }
  int answer = Services().AskSaveChanges(FileNamePart(view.path));
  if (answer == 0) return false;
  return answer != 1 || SaveNotebook();
}

}  // namespace

bool CanCloseDocumentView(DocumentView& view) {
  Notebook* nb = view.notebook;
  if (!nb || nb->viewCount > 1) return true;
  bool changed = nb->dirty && !nb->lockedBody;
  if (Cur().emergencyClose) {
    if (changed) SaveForRecovery(view);
    view.writeLock.release();
    return true;
  }
  if (changed) {
    // The save acts on the current file view: the one closing, for the duration.
    FileView* previous = Cur().curFileView;
    SetCurrentFileView(&view);
    bool goOn = AskToSave(view);
    SetCurrentFileView(previous);
    if (!goOn) return false;
  }
  // Closed as the user chose: what the recovery file kept is saved or given up.
  RemoveRecoveryFile(view);
  view.writeLock.release();
  return true;
}

bool CloseNotebook() {
  DocumentView* view = CurrentDocumentView();
  return !view || view->requestClose();
}

void RevertNotebook() {
  DocumentView* view = CurrentDocumentView();
  if (!view) return;
  DialogArgs none;
  if (GetUserServices().RunDialog(kDialogRevertConfirm, none) != 1) return;
  std::string path = view->untitled && !view->blank ? view->sourcePath : view->path;
  bool untitled = view->untitled;
  bool saveWithoutAsking = view->saveWithoutAsking;
  bool locked = view->writeLock.held();
  // The file is read again under its own lock: this view lets go of it meanwhile.
  view->writeLock.release();
  DocumentView* fresh = nullptr;
  int raised = view->blank ? 0 : RunGuarded([&] { fresh = OpenNotebookFileView(path, untitled, false); });
  if (!fresh) {
    // The window and its edits stay; the user is told why nothing was read.
    ClearErrorFlag();
    if (locked) view->writeLock.take(platform::AnsiToUtf8(view->path));
    Tell(raised ? raised : kMsgNeverSaved);
    return;
  }
  fresh->saveWithoutAsking = saveWithoutAsking;
  fresh->untitled = untitled || fresh->untitled;
  if (view->notebook) view->notebook->dirty = 0;
  RemoveRecoveryFile(*view);
  view->destroyWithoutAsking();
}

void RenameWindowMenuItems(const std::string& title) {
  DocumentView* view = CurrentDocumentView();
  if (!view) return;
  Services().RemoveWindowItem(view);
  Services().AddWindowItem(view, title);
  Services().CheckWindowItem(view, true);
}

}  // namespace calvora
