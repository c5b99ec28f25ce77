// What the typeset display needs from the layers above it: the current notebook's settings
// for the entry points that are not handed a context, the expression a dialog or lesson step
// publishes for its expression view, the palette that is being drawn, the output flag of
// printing and copied pictures, the mouse tracking of a dialog's expression view; for the
// items of a notebook, the graphs' and tables' layout and drawing, the menu buttons of plot
// items and the measuring and drawing of menu buttons, the page width, the detail text of a
// conclusion's error, and the rebuilding of the declared-names palettes.
// Start-up installs the real object; until then the defaults below answer.
#pragma once
#include <functional>
#include <string>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/services.h"
#include "core/zone.h"
#include "display/display_context.h"
#include "display/display_settings.h"

namespace calvora {

class oGraphPort;
class oMeasurePort;

// The fonts of a palette while it draws its buttons: texts drawn with its math fonts take
// its Symbol fonts for the Symbol characters other than the minus.
struct PaletteFontSets {
  int mathFonts[kDisplayLevels] = {};
  int symbolFonts[kDisplayLevels] = {};
};

class DisplayServices {
 public:
  virtual ~DisplayServices() = default;

  // The display settings of the current notebook; the defaults (Times 14, 10, 9) when there
  // is none.
  virtual DisplaySettings CurrentSettings() { return DefaultDisplaySettings(); }
  // The expression published for the running dialog or lesson step (borrowed, not owned:
  // the publisher clears it before it frees it); null when none is published.
  virtual ObjHandle PublishedExpr() { return kNoObj; }
  // True while a palette draws its buttons, with its font sets; false otherwise.
  virtual bool PaletteDrawing(PaletteFontSets* /*out*/) { return false; }

  // The expression view of a dialog. Tracks the mouse while the button is down over the
  // port, calling move with each new point; returns the point of release. The default
  // tracks nothing and answers a point outside every zone.
  virtual Point TrackMouse(oGraphPort& /*port*/, const std::function<void(Point)>& /*move*/) {
    return Point{-1, -1};
  }
  // Inverts a zone of the port (the button's pressed look). Default: nothing.
  virtual void InvertZone(oGraphPort& /*port*/, const Zone& /*zone*/) {}

  // Items of a notebook.
  // The printable page width in points that sentences outside graphs wrap at (600 when no
  // printer is known, the default).
  virtual int PrintablePageWidth() { return 600; }
  // The width in points of the frame of a graph ('G' or 'Z'), which the sentences of its plot
  // items wrap at; 0 when it is not known (the default), and the page width is used.
  virtual int GraphFrameWidth(ObjHandle /*graph*/) { return 0; }
  // The layout of a graph item (frame, animation sentence and details) and of a table 'N' at
  // the context's level, and their drawing in ctx.current. Defaults: nothing, of no size.
  virtual LayoutSize SizeGraph(DisplayContext& /*ctx*/, ObjHandle /*graph*/) { return {}; }
  virtual void DrawGraphFrame(DisplayContext& /*ctx*/, ObjHandle /*graph*/) {}
  virtual LayoutSize SizeTableItem(DisplayContext& /*ctx*/, ObjHandle /*table*/) { return {}; }
  virtual void DrawTableItem(DisplayContext& /*ctx*/, ObjHandle /*table*/) {}
  // Menu button k (1-based, in the order the item's record holds them) of a plot item, or
  // null when it has none (the default): the sentence's field then shows nothing.
  virtual MenuButton* PlotItemButton(ObjHandle /*item*/, int /*k*/) { return nullptr; }
  // Sets the button's zone right, bottom, baseline and extra from its left and top, for its
  // menu text in the font. Default: a button of no size.
  virtual void MeasureMenuButton(MenuButton& button, oMeasurePort& /*port*/, int /*font*/) {
    button.zone.right = button.zone.left;
    button.zone.bottom = button.zone.top;
    button.zone.baseline = 0;
  }
  // Draws the button at its zone moved by (dx, dy). Default: nothing.
  virtual void DrawMenuButton(MenuButton& /*button*/, oGraphPort& /*port*/, int /*font*/,
                              int /*dx*/, int /*dy*/) {}
  // The detail text of the error a conclusion shows ("" for none, the default).
  virtual std::string ErrorDetailText(ObjHandle /*conclusion*/) { return {}; }
  // The Symbol-font character of an 8-bit character of a name (the symbol-letter key that
  // types it), 0 when it has none (the default: every such character has none).
  virtual unsigned char TextSymbolOfChar(unsigned char /*c*/) { return 0; }
};

inline DisplayServices& GetDisplayServices() { return ServiceSlot<DisplayServices>::Get(); }
inline DisplayServices* SetDisplayServices(DisplayServices* s) {
  return ServiceSlot<DisplayServices>::Set(s);
}

}  // namespace calvora
