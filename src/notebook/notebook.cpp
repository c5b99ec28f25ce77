#include "notebook/notebook.h"

#include "core/knowledge/knowledge_state.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_lifetime.h"
#include "core/knowledge/theory.h"
#include "editing/keys/key_state.h"
#include "editing/undo_buffer.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_services.h"

namespace calvora {

Notebook::Notebook() {
  if (Cur().curSettings) {
    settings = *Cur().curSettings;
  } else {
    DefaultNotebookSettings(settings);
  }
  root = NewMainTheory(this);
  ClearSelList(selList);
  LinkNotebook(this);
}

Notebook::~Notebook() {
  // The undo records name places in this notebook's trees, which go with it.
  UndoNotebookClosed(this);
  MutableCurrentState().pageBreaksStale = true;
  // The display's pictures and sentence lines of its items go before the items do.
  DropNotebookPictures(*this);
  ClearTheory();
  DisposeObj(root);
  root = kNoObj;
  // Nothing may keep pointing into the freed notebook: its selection, settings and root.
  if (Cur().curNotebook == this) ClearCurrentNotebook();
  UnlinkNotebook(this);
  ForgetKnowledgeState(this);
}

void Notebook::addView(FileView* view) {
  if (viewCount >= kMaxNotebookViews) RaiseError(kMsgNotebookAlreadyOpen);
  views[viewCount++] = view;
}

void Notebook::removeView(FileView* view) {
  int i = 0;
  while (i < viewCount && views[i] != view) ++i;
  if (i == viewCount) {
    CALVORA_INTERNAL_CHECK("My view haven't found...");
    return;
  }
  for (; i + 1 < viewCount; ++i) views[i] = views[i + 1];
  views[--viewCount] = nullptr;
  ForgetView(view);
  if (viewCount == 0) delete this;
}

void MarkNotebookDirty() {
  if (Notebook* nb = Cur().curNotebook) {
    nb->dirty = 1;
    MutableCurrentState().pageBreaksStale = true;
    NoteActivity(1);
  }
  Keys().somethingChanged = true;
}

void NoteActivity(int edits) {
  if (Notebook* nb = Cur().curNotebook) {
    nb->editCount += edits;
    nb->idleTicks = 0;
  }
}

Notebook* CheckNotLocked(Notebook* notebook) {
  Notebook* nb = notebook ? notebook : Cur().curNotebook;
  if (nb && nb->lockedBody) RaiseError(kMsgNotebookLocked);
  return nb;
}

}  // namespace calvora
