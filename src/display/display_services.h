// What the typeset display needs from the layers above it: the current notebook's settings
// for the entry points that are not handed a context, the palette that is being drawn, the
// mouse tracking of a dialog's expression view; for the items of a notebook, the measuring
// and drawing of menu buttons, the page width, the detail text of a conclusion's error, and
// the rebuilding of the declared-names palettes.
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
};

inline DisplayServices& GetDisplayServices() { return ServiceSlot<DisplayServices>::Get(); }
inline DisplayServices* SetDisplayServices(DisplayServices* s) {
  return ServiceSlot<DisplayServices>::Set(s);
}

}  // namespace calvora
