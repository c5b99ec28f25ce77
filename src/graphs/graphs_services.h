// Everything the graphs need from the layers above them: the clipboard, the sentence's value
// menus, the typeset layouts of the tag texts, and the items' boxes in the view. (The graph
// commands' dialogs are the user services'; axis names are typeset by the display directly;
// the animation sentence and the details the graphs typeset themselves; the measuring scale,
// the screen's depth and the copy mode they read themselves.) The shell installs its object
// at start-up; until then, and in tests that install none, the defaults below answer: an
// empty clipboard, no view and no typesetting.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/services.h"
#include "core/zone.h"
#include "graphs/graph_metrics.h"

namespace calvora {

class oGraphPort;
class FileView;
class WinUfo;

// The width and height of a typeset text: a tag's text item or an axis name.
struct TypesetSize {
  int width = 0;
  int height = 0;
};

class GraphsServices {
 public:
  virtual ~GraphsServices() = default;

  // ---- files

  // ---- clipboard
  // The clipboard's plain text; false when none is offered.
  virtual bool ClipboardText(std::string& text) {
    (void)text;
    return false;
  }
  virtual void PutClipboardText(std::string_view text) { (void)text; }
  // Whether pictures can go on the clipboard; CopyPicture takes the picture over.
  virtual bool HasPictureClipboard() { return false; }
  virtual void CopyPicture(WinUfo* picture) { (void)picture; }

  // ---- the editing layer
  // Pops up a button's value menu at `at`: the command identifier chosen (menu << 8 | item),
  // 0 when nothing was chosen.
  virtual std::int32_t PopUpValueMenu(const MenuButton& button, Point at) {
    (void)button, (void)at;
    return 0;
  }

  // ---- the typeset display
};

inline GraphsServices& GetGraphsServices() { return ServiceSlot<GraphsServices>::Get(); }
inline GraphsServices* SetGraphsServices(GraphsServices* s) {
  return ServiceSlot<GraphsServices>::Set(s);
}

}  // namespace calvora
