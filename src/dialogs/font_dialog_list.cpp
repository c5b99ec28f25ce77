#include "dialogs/dialog_controls.h"
#include "dialogs/font_dialog_list.h"

#include "dialogs/dialog_state.h"
#include "platform/list_control.h"

namespace calvora {
namespace {

FontDialogListLink gLink;

platform::ListControl* ControlOf(int itemId) { return platform::FindListControl(CurrentDialog(), itemId); }

}  // namespace

void SetFontDialogListLink(const FontDialogListLink& link) { gLink = link; }

void DialogFontList::attach(int itemId, const char* face) {
  reset();
  itemId_ = itemId;
  count_ = 0;
  selection_ = -1;
  if (gLink.attach) list_ = gLink.attach(itemId, face ? face : "", &count_, &selection_);
  if (count_ < 0) count_ = 0;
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

void DialogFontList::reset() {
  if (list_ && gLink.destroy) gLink.destroy(list_);
  list_ = nullptr;
}

}  // namespace calvora
