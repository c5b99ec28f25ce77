// The notebook's document window: a scroll pane in a framed window that shows one view of a
// notebook and hands its input, paints, activation and timer ticks to the notebook, with its
// item in the Window menu.
#pragma once
#include <cstdint>
#include <string>

#include "notebook/views/document_view.h"
#include "shell/windows/notebook_file_services.h"
#include "ui/scroll_pane.h"

namespace calvora {

class NotebookWindow : public oScrollPane, public DocumentView {
 public:
  // Makes the window (not shown) with the title; rect null places it by the shell's default.
  NotebookWindow(const std::string& title, const Zone* rect);
  ~NotebookWindow() override;

  // ---- DocumentView
  void showWindow() override;
  bool windowShown() const override;
  void bringToFront() override;
  void setWindowTitle(const std::string& title) override;
  ViewPlacement placement() const override;
  bool requestClose() override;
  void destroyWithoutAsking() override;

  // ---- FileView
  void invalidate() override { oScrollPane::invalidate(nullptr); }
  void invalidate(const Zone* zone) override { oScrollPane::invalidate(zone); }
  void invalidateZone(const Zone& zone) override { oScrollPane::invalidate(&zone); }
  oGraphPort* drawPort() override { return this; }
  void drawWhole() override { oScrollPane::draw(); }
  void clipToZone(const Zone* zone) override { oScrollPane::clipToZone(zone); }
  bool isFramed() const override { return true; }
  int scale() const override { return oMeasurePort::scale; }
  void setPanorama(int width, int height, const Point* origin, bool centre) override {
    oScrollPane::setPanorama(width, height, origin, centre);
  }
  Zone visibleZone() const override { return frame; }

  // ---- the pane
  bool deadKey(int key, int count) override;
  bool keystroke(int code) override;
  bool doubleByteChar(int code) override;
  void hover(Point p, int* cursorKind, int* helpId, Zone* zone) override;
  void click(Point p) override;
  int rightClick(Point p) override;
  bool canClose() override { return DocumentView::canClose(); }
  void resized(int dx, int dy) override;
  void activate() override;
  void deactivate() override;
  void idle() override;
  bool tick() override;
  void drawPanorama(const Zone& zone) override;
  // The page marks come and go with the highlight, around every paint and scroll.
  void setHiliteShown(bool shown) override;

  // The value of the view's Window-menu item.
  std::int32_t windowItem() const { return windowItem_; }

 private:
  std::int32_t windowItem_;
};


}  // namespace calvora
