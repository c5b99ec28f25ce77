// Everything the graphs need from the layers above them: the clipboard, the sentence's value
// menus, the typeset layouts of the animation sentence, the details and tag texts, and the
// items' boxes in the view. (The graph commands' dialogs are the user services'; axis names
// are typeset by the display directly; the measuring scale, the screen's depth and the copy
// mode the graphs read themselves.) The shell installs its object at start-up; until then,
// and in tests that install none, the defaults below answer: an empty clipboard, no view and
// no typesetting.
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

// The detail lines and the items as a theory laid out from y, relative to the graph item:
// the width they need (widest line plus gap and indent, or the theory's right plus the pad),
// the bottom of the theory, and the tops of the first detail line's range and of the first
// item.
struct GraphDetailsLayout {
  int width = 0;
  int bottom = 0;
  int firstRangeTop = 0;
  int firstItemTop = -1;  // -1: no items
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
  // The animation sentence laid out at y inside a width, relative to the item; its box.
  virtual Zone SizeSentence(ObjHandle graph, int y, int width) {
    (void)graph, (void)width;
    return Zone{0, y, 0, y, 0, 0};
  }
  virtual void DrawSentence(oGraphPort& port, ObjHandle graph, const Zone& zone) {
    (void)port, (void)graph, (void)zone;
  }
  virtual GraphDetailsLayout SizeDetails(ObjHandle graph, int y, int width) {
    (void)graph, (void)width;
    return GraphDetailsLayout{0, y, y, -1};
  }
  virtual void DrawDetails(oGraphPort& port, ObjHandle graph) { (void)port, (void)graph; }
};

inline GraphsServices& GetGraphsServices() { return ServiceSlot<GraphsServices>::Get(); }
inline GraphsServices* SetGraphsServices(GraphsServices* s) {
  return ServiceSlot<GraphsServices>::Set(s);
}

}  // namespace calvora
