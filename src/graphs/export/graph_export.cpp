#include "graphs/export/graph_export.h"

#include <memory>
#include <set>

#include "platform/system/paths.h"
#include "core/errors.h"
#include "core/text/resstrings.h"
#include "core/user_services.h"
#include "display/items/text_items.h"
#include "graphs/export/graph_picture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_transform.h"
#include "graphs/sampling/curve_sampling.h"
#include "core/io/stream_file.h"
#include "ports/ports/port.h"
#include "ports/ports/postscript_fonts.h"
#include "ports/ports/postscript_port.h"
#include "ports/ports/postscript_sink.h"

namespace calvora {
namespace {

bool gIllustrator = false;

class StreamSink final : public PostScriptSink {
 public:
  explicit StreamSink(oOStream& out) : out_(out) {}
  void write(const char* data, std::size_t size) override { out_.write(data, size); }

 private:
  oOStream& out_;
};

// A measuring port of the export's resolution for as long as it lives, so that the graph's
// zones come out in PostScript units.
class MeasureScope {
 public:
  explicit MeasureScope(int scale) : saved_(Ports().measurePort), port_(NewMeasurePort(scale, 0)) {
    Ports().measurePort = port_.get();
  }
  ~MeasureScope() { Ports().measurePort = saved_; }
  MeasureScope(const MeasureScope&) = delete;
  MeasureScope& operator=(const MeasureScope&) = delete;

 private:
  oMeasurePort* saved_;
  std::unique_ptr<oMeasurePort> port_;
};

class GraphExportScope {
 public:
  GraphExportScope() { SetPostScriptGraphExport(true); }
  ~GraphExportScope() { SetPostScriptGraphExport(false); }
  GraphExportScope(const GraphExportScope&) = delete;
  GraphExportScope& operator=(const GraphExportScope&) = delete;
};

// The EPS document of the prepared graph, written into the stream.
int RenderEps(oOStream& out, ObjHandle graph, const Zone& frame, int r) {
  StreamSink sink(out);
  const Point offset{-frame.left, frame.top};
  GraphExportScope exporting;
  std::unique_ptr<oPostScriptPort> port(
      NewPostScriptPort(&sink, frame, &offset, nullptr, r, 0, true, 0, true));
  if (!port) return kMsgNoSuchFile;
  const int raised = RenderGraphForPicture(*port, graph);
  if (raised == 0) port->finish();
  return raised;
}

bool AskPath(int fileName, int title, std::string& path) {
  const char* name = GetResString(fileName);
  path = BuildPath("", name, "");
  return GetUserServices().AskSavePath(GetResString(title), path);
}

}  // namespace

bool IllustratorExport() { return gIllustrator; }

void WriteGraphEPS(ObjHandle graph, const std::string& path, bool illustrator) {
  gIllustrator = illustrator;
  SetIllustratorFormSampling(illustrator);
  const int r = illustrator ? kIllustratorResolution : kEpsResolution;
  MeasureScope measure(r);
  PrepareGraph(graph);
  const Zone frame = CurrentGraphTransform().frame;
  FreePSFonts();
  AddPSFont(MetricsForScale(r).font);
  // The texts of the graph's tags are text items: the header names their fonts too.
  std::set<int> tagFonts;
  AddTextItemFontsBelow(graph, tagFonts);
  for (int font : tagFonts) AddPSFont(font);
  // Not closed on an error: the temporary file goes and the target stays as it was.
  auto out = NewOFileStream(path, false);
  RaiseIfError(RenderEps(*out, graph, frame, r));
  out->close();
}

void WriteGraphMetafile(ObjHandle graph, const std::string& path) {
  const std::vector<std::uint8_t> emf = GraphPictureRecording(graph);
  auto out = NewOFileStream(path, true);
  out->writeRaw(emf.data(), emf.size());
  out->close();
}

void ExportGraph(char kind) {
  const bool illustrator = kind == 'A' || CtrlAndAltHeld();
  gIllustrator = illustrator;
  SetIllustratorFormSampling(illustrator);
  ObjHandle graph = FindGraphForCommand();
  if (!graph) RaiseError(kMsgNoGraphToExport);
  std::string path;
  if (kind == 'P') {
    if (AskPath(kMsgMetafileName, kMsgMetafileSaveTitle, path)) WriteGraphMetafile(graph, path);
    return;
  }
  if (AskPath(kMsgEpsFileName, kMsgEpsSaveTitle, path)) WriteGraphEPS(graph, path, illustrator);
}

}  // namespace calvora
