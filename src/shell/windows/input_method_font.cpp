#include "shell/windows/input_method_font.h"

#include "core/text/language_class.h"
#include "notebook/current_notebook.h"
#include "platform/surfaces/fonts.h"
#include "platform/windows/window.h"
#include "ports/ports/fonts.h"
#include "shell/files/files.h"
#include "shell/windows/notebook_window.h"
#include "ui/window.h"

namespace calvora {

void UseInputMethodFont(char kind, const Zone& caret) {
  if (GetLanguageClass() == 'r') return;
  auto* view = dynamic_cast<NotebookWindow*>(Cur().activeView);
  oWindow* pane = view ? view->windowPane() : nullptr;
  platform::Window* native = pane ? pane->native() : nullptr;
  if (!native) return;
  if (const platform::RealFont* font = EnsureFontAt(FontForKind(kind), 0, 0))
    native->setImeFont(font->request().face, font->request().pixelSize);
  // The page's points are the window's, moved by the scroll position.
  if (caret.right > caret.left && caret.bottom > caret.top)
    native->setImeCaret(Point{caret.left + view->originX, caret.top + view->originY});
}

}  // namespace calvora
