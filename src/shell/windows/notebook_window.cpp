#include "shell/windows/notebook_window.h"

#include <map>

#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/notebook_services.h"
#include "shell/menus/menus.h"
#include "shell/printing/page_breaks.h"
#include "ui/window.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

// The windows by the value of their Window-menu item.
struct NotebookWindowState {
  std::int32_t nextItem = 1;
  std::map<std::int32_t, NotebookWindow*> byItem;
};
NotebookWindowState& State() {
  static NotebookWindowState state;
  return state;
}

void BringItemToFront(std::int32_t value) {
  auto it = State().byItem.find(value);
  if (it != State().byItem.end()) it->second->bringToFront();
}

std::int32_t ItemOf(FileView* view) {
  auto* w = dynamic_cast<NotebookWindow*>(view);
  return w ? w->windowItem() : 0;
}

}  // namespace

NotebookWindow::NotebookWindow(const std::string& title, const Zone* rect)
    : windowItem_(State().nextItem++) {
  State().byItem[windowItem_] = this;
  makeWindow(title.c_str(), rect, kWindowDocument | kWindowResizable);
  oScrollPane::setPanorama(1, 1, nullptr, false);
}

// The item goes here: the view's own destructor no longer sees a notebook window.
NotebookWindow::~NotebookWindow() {
  RemoveAdHocMenuItem(kWindowListMenu, windowItem_);
  State().byItem.erase(windowItem_);
}

DocumentView* NewNotebookWindow(const std::string& title, const Zone* rect) {
  return new NotebookWindow(title, rect);
}

void NotebookWindow::showWindow() {
  if (oWindow* w = windowPane()) w->show();
}

bool NotebookWindow::windowShown() const {
  oWindow* w = const_cast<NotebookWindow*>(this)->windowPane();
  return w && w->shown;
}

void NotebookWindow::bringToFront() {
  if (oWindow* w = windowPane()) w->focus();
}

void NotebookWindow::setWindowTitle(const std::string& title) {
  if (oWindow* w = windowPane()) w->setTitle(title.c_str());
}

ViewPlacement NotebookWindow::placement() const {
  ViewPlacement p;
  if (oWindow* w = const_cast<NotebookWindow*>(this)->windowPane()) w->screenZone(&p.window);
  p.scroll = Point{frame.left, frame.top};
  p.width = panoramaWidth;
  p.height = panoramaHeight;
  return p;
}

bool NotebookWindow::requestClose() {
  oWindow* w = windowPane();
  return !w || w->close();
}

void NotebookWindow::destroyWithoutAsking() {
  if (oWindow* w = windowPane()) {
    w->destroyWithoutAsking();
  } else {
    delete this;
  }
}

bool NotebookWindow::deadKey(int key, int count) {
  if (count == 1 && key == '^' && !FocusedTextItem()) return keystroke('^');
  return false;
}

bool NotebookWindow::keystroke(int code) {
  NoteActivity(0);
  if (notebook) notebook->keystroke(code);
  return true;
}

bool NotebookWindow::doubleByteChar(int code) {
  if (notebook) notebook->asianChar(code);
  return true;
}

void NotebookWindow::hover(Point p, int* cursorKind, int* helpId, Zone* zone) {
  if (notebook) {
    notebook->cursorHelp(this, p, cursorKind, helpId, zone);
  } else {
    oScrollPane::hover(p, cursorKind, helpId, zone);
  }
}

void NotebookWindow::click(Point p) {
  NoteActivity(0);
  if (!notebook) return;
  if (notebook != Cur().curNotebook) notebook->activate(this);
  SetCurrentFileView(this);
  notebook->click(p);
}

int NotebookWindow::rightClick(Point p) {
  NoteActivity(0);
  if (notebook) notebook->rightClick(p);
  return 1;
}

void NotebookWindow::resized(int dx, int dy) {
  oScrollPane::resized(dx, dy);
  if (notebook) ScrollViewToShow(this, notebook, kNoObj, -1, nullptr);
  NoteActivity(0);
}

void NotebookWindow::activate() {
  SetCurrentFileView(this);
  if (notebook) notebook->activate(this);
  EnableNotebookMenus(true, this);
  NoteActivity(0);
}

void NotebookWindow::deactivate() {
  NoteActivity(0);
  EnableNotebookMenus(false, this);
  SetCurrentFileView(nullptr);
  if (notebook) notebook->deactivate(this);
}

void NotebookWindow::idle() {
  if (notebook) notebook->blink();
}

bool NotebookWindow::tick() { return notebook && notebook->tick(); }

void NotebookWindow::setHiliteShown(bool shown) {
  oScrollPane::setHiliteShown(shown);
  DrawPageBreaks(*this, *this, shown);
}

void NotebookWindow::drawPanorama(const Zone& zone) {
  if (notebook) notebook->draw(zone, this);
}

void AddNotebookWindowItem(DocumentView* view, const std::string& title) {
  if (std::int32_t item = ItemOf(view))
    AddAdHocMenuItem(kWindowListMenu, title.c_str(), BringItemToFront, item);
}

void RemoveNotebookWindowItem(DocumentView* view) {
  if (std::int32_t item = ItemOf(view)) RemoveAdHocMenuItem(kWindowListMenu, item);
}

void CheckNotebookWindowItem(FileView* view, bool on) {
  if (std::int32_t item = ItemOf(view))
    CheckAdHocMenuItem(kWindowListMenu, BringItemToFront, item, on);
}

}  // namespace calvora
