// The current notebook: the document every command acts on, with its selection, root,
// settings and the views that receive invalidation and file commands. The state itself is
// core's (core/current_state.h), read there by every area; it is changed only through the
// functions below.
#pragma once
#include "core/current_state.h"
#include "core/handle.h"

namespace calvora {

struct Notebook;
class FileView;

class CoreServices;

// The notebook's answers to the expression core (change marks, undo, re-layout and the
// current notebook's settings); the shell installs them at start-up.
CoreServices& NotebookCoreServices();

// Makes the notebook current. With a view, that view also becomes the active view (the old
// one is kept as the previous active view).
void SetCurrentNotebook(Notebook* notebook);
void SetCurrentNotebook(Notebook* notebook, FileView* activeView);
// No notebook is current any more; with clearActiveView the active view goes too.
void ClearCurrentNotebook(bool clearActiveView = false);
// The view that file commands act on (null: none).
void SetCurrentFileView(FileView* view);

// The notebook list (called by the notebook's constructor and destructor).
void LinkNotebook(Notebook* notebook);
void UnlinkNotebook(Notebook* notebook);
// A view being removed stops being the active, previous or file view.
void ForgetView(FileView* view);

}  // namespace calvora
