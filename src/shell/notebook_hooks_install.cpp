#include "shell/notebook_hooks_install.h"

#include <algorithm>
#include <cstring>

#include "graphs/graph_animation_install.h"
#include "graphs/graph_draw_hooks.h"
#include "graphs/graph_transform.h"
#include "graphs/redraw_queue.h"
#include "notebook/notebook_hooks.h"
#include "ports/fonts.h"
#include "ports/port.h"
#include "ports/text_measure.h"
#include "shell/files.h"

namespace calvora {
namespace {

class PortFontHooks final : public NotebookFontHooks {
 public:
  void StandardFontStyle(char letter, char* face, int* size) override {
    StyleRecord style;
    GetFontStyle(FontForKind(letter), &style);
    std::memcpy(face, style.face, sizeof style.face);
    face[sizeof style.face - 1] = 0;
    *size = style.size;
  }
  int FontForStyle(const char* face, int size, bool bold, bool italic, bool underline) override {
    StyleRecord style;
    const char* from = face ? face : "";
    std::memcpy(style.face, from, std::min(std::strlen(from), sizeof style.face - 1));
    style.size = size;
    style.bold = bold;
    style.italic = italic;
    style.underline = underline;
    return calvora::FontForStyle(style);
  }
  char FontKindOfName(const char* face) override { return calvora::FontKindOfName(face); }
  Zone MeasureText(const char* text, int font) override {
    Zone box;
    oMeasurePort* port = Ports().measurePort;
    if (port && text) MeasureStringSize(*port, text, font, &box);
    return box;
  }
  char LanguageClass() override { return GetLanguageClass(); }
};

class GraphTransformHooks final : public NotebookGraphHooks {
 public:
  bool GraphStep(Notebook& notebook) override { return GraphJob(notebook); }
  bool StopAnimationOnClick(Point p) override { return NotebookStopAnimationOnClick(p); }
  void AnimateGraph(ObjHandle graph) override { NotebookAnimateGraph(graph); }
  void PrepareGraph(ObjHandle graph) override { calvora::PrepareGraph(graph); }
  void PauseAnimation() override { calvora::HookedPauseAnimation(); }
  void RedrawChangedGraphs() override { calvora::RedrawChangedGraphs(); }
};

}  // namespace

void InstallNotebookFontAndGraphHooks() {
  static PortFontHooks fonts;
  static GraphTransformHooks graphs;
  SetFontHooks(&fonts);
  SetGraphHooks(&graphs);
}

}  // namespace calvora
