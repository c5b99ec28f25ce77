#include "dialogs/framework/dialog_controls.h"
#include "dialogs/dialogs/font_dialog_list.h"

#include <cstdio>
#include <cstring>

#include "dialogs/framework/dialog_state.h"
#include "platform/dialog_host/list_control.h"
#include "ui/font_list_box.h"

namespace calvora {
namespace {

platform::ListControl* ControlOf(int itemId) { return platform::FindListControl(CurrentDialog(), itemId); }

}  // namespace

int FaceCount() {
  int n = 0;
  while (FaceAt(n)) ++n;
  return n;
}

void FaceNameAt(int index, char* out) {
  const char* name = "???";
  StyleRecord style;
  if (index >= 0 && FaceAt(index)) {
    GetFontName(index, &style);
    name = style.face;
  }
  std::snprintf(out, sizeof style.face, "%s", name);
}

void DialogFontList::attach(int itemId, const char* face) {
  reset();
  itemId_ = itemId;
  StyleRecord style;
  if (face) std::strncpy(style.face, face, sizeof style.face - 1);
  list_.reset(AttachFontListBox(itemId, style));
  count_ = FaceCount();
  selection_ = face && *face ? FacePosition(face) : -1;
  if (selection_ >= count_) selection_ = -1;
}

void DialogFontList::fill() {
  platform::ListControl* c = ControlOf(itemId_);
  if (!c) return;
  c->resetContent();
  for (int i = 0; i < count_; ++i) c->insertEmpty(i);
  c->setCurrentSelection(selection_);
}

void DialogFontList::clearVisibleSelection() {
  if (platform::ListControl* c = ControlOf(itemId_)) c->setCurrentSelection(-1);
}

bool DialogFontList::command(int code) {
  return TrackListNotification(itemId_, code, &selection_);
}

void DialogFontList::dialogCommand(int code, const std::function<void()>& onChoice) {
  DialogState& state = Dialogs();
  if (state.result != -1) return;
  if (command(code) && !state.busy) {
    state.busy = true;
    if (onChoice) onChoice();
    if (DoubleClickFlag()) state.result = 1;
    state.busy = false;
  }
  if (state.result == -1) SetDoubleClickFlag(false);
}

void DialogFontList::reset() { list_.reset(); }

}  // namespace calvora
