// What the notebook document needs of a view that shows it: saving itself to its path,
// being invalidated, clipped and scrolled, and its geometry. The window-bound view class
// derives from it; tests derive fakes. Every operation has a do-nothing default. The active
// view of the current state (core/current_state.h) is one; every area reads it here.
#pragma once
#include "core/current_state.h"
#include "core/zone.h"

namespace calvora {

class oGraphPort;

class FileView {
 public:
  virtual ~FileView() = default;

  // The view has no file name of its own yet (Save asks for one).
  virtual bool isUntitled() const { return false; }
  // Writes the notebook to the view's path and sets the notebook's edit count to 0; raises
  // when the file cannot be written (the old file is then kept).
  virtual void save() {}
  // Writes the notebook beside the view's file as its recovery file, overwriting the one it
  // wrote before (nothing for a view with no file); raises when it cannot be written.
  virtual void writeRecovery() {}
  // The whole view is to be drawn again.
  virtual void invalidate() {}
  // A zone of the view (document coordinates) is to be drawn again; by default the whole
  // view is.
  virtual void invalidateZone(const Zone& /*zone*/) { invalidate(); }
  // The port the notebook draws into (the window's backing image); null when the view has
  // none, and then the notebook is only laid out for it, with the measuring port.
  virtual oGraphPort* drawPort() { return nullptr; }
  // Draws the whole visible area now.
  virtual void drawWhole() {}
  // Drawing is clipped to the zone (null: no clip).
  virtual void clipToZone(const Zone* /*zone*/) {}
  // The view's window is a framed document window (style bit 0x40).
  virtual bool isFramed() const { return true; }
  // Device units per point, in sixteenths.
  virtual int scale() const { return 16; }
  // The scrollable area; with an origin, the point to show (centred when `centre`).
  virtual void setPanorama(int /*width*/, int /*height*/, const Point* /*origin*/,
                           bool /*centre*/) {}
  // The part of the document the view shows now, in document coordinates.
  virtual Zone visibleZone() const { return Zone{}; }

 protected:
  FileView() = default;
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;
};

// The active notebook view's drawing port (a port over the window's backing image); null
// when no notebook view is active, and then nothing is drawn on the view directly.
inline oGraphPort* ActiveViewPort() {
  FileView* view = Cur().activeView;
  return view && Cur().curNotebook ? view->drawPort() : nullptr;
}
// The part of the notebook the active view shows, in the notebook's coordinates; empty when
// no notebook view is active.
inline Zone ActiveViewZone() {
  FileView* view = Cur().activeView;
  return view && Cur().curNotebook ? view->visibleZone() : Zone{};
}

}  // namespace calvora
