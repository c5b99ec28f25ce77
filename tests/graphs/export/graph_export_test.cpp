// Graph pictures and their export: EPS of the plot items only (read by Ghostscript when it
// is installed), the target kept whole when rendering fails, the metafile export, and the
// command's graph, dialog and Illustrator switch.
#include "graphs/export/graph_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "display/items/text_items.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/templates/template.h"
#include "display/objects/word.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/export/graph_picture.h"
#include "graphs/graph_draw_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/sampling/curve_sampling.h"
#include "notebook/notebook.h"
#include "ports/metafiles/emf_records.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "support/temp_path.h"
#include "support/tree_builder.h"
#include "support/core_doubles.h"

namespace calvora::graphs_test {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GraphExportTest : public GraphDrawTest {
 protected:
  void SetUp() override {
    GraphDrawTest::SetUp();
    saved_ = Display();
    Display().physDpiAvg = 96;
    MakeFontTable();
    InitFontCache();
    path_ = test::UniqueTempPath("calvora_graph_export", ".eps");
    std::remove(path_.c_str());
  }
  void TearDown() override {
    std::remove(path_.c_str());
    SetIllustratorFormSampling(false);
    Display() = saved_;
    GraphDrawTest::TearDown();
  }
  ObjHandle DiagonalGraph() {
    ObjHandle g = SquareGraph();
    AddDiagonal(g);
    return g;
  }

  DisplayMetrics saved_;
  std::string path_;
};

TEST_F(GraphExportTest, EpsHoldsTheItemsOverTheFrameAndNoBorder) {
  ObjHandle g = DiagonalGraph();
  WriteGraphEPS(g, path_, false);
  const std::string eps = ReadFile(path_);
  ASSERT_EQ(eps.rfind("%!PS-Adobe", 0), 0u) << eps.substr(0, 200);
  EXPECT_NE(eps.find("%%BoundingBox: 0 0 200 200"), std::string::npos) << eps.substr(0, 400);
  EXPECT_NE(eps.find("%%Trailer"), std::string::npos);
  EXPECT_FALSE(RenderingGraph());

  if (std::system("command -v gs >/dev/null 2>&1") != 0) GTEST_SKIP() << "gs is not installed";
  const std::string command =
      "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + path_ + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << eps;
}

// A tag's text is a text item of the graph: the EPS header names the font it was laid out in,
// and an item not laid out yet names nothing.
TEST_F(GraphExportTest, EpsNamesTheFontsOfTheTagTexts) {
  ObjHandle g = DiagonalGraph();
  ObjHandle tag = NewGraphTag(test::BuildTree("m(0.5, 0.5)"), test::BuildTree("?"), 5);
  InsertChild(g, ChildCount(g), tag);
  dobj::StyleRecord style = dobj::UnsetStyle();
  style.setFamily("Courier New");
  auto row = NewSimpString(1);
  row->setChild(0, NewWord("tag", 0, style, 0));
  ObjHandle text = NewTextItem(std::move(row), 'c');
  InsertSubProp(text, tag);
  auto documentFonts = [&] {
    WriteGraphEPS(g, path_, false);
    const std::string eps = ReadFile(path_);
    const std::size_t at = eps.find("%%DocumentFonts:");
    return at == std::string::npos ? std::string("<none>") : eps.substr(at, eps.find('\n', at) - at) + " ";
  };
  EXPECT_EQ(documentFonts().find("Courier"), std::string::npos) << "not laid out: nothing to name";

  std::unique_ptr<oMeasurePort> port(NewMeasurePort(16, 0));
  ExprDisplayState st(*port);
  MeasureExprTree(*TextItemRoot(text), st);
  SetFlags(text, kFlagSizeCached, 0);
  const auto* word = static_cast<const eChar*>(TextItemTree(text)->child(0));
  const std::string courier = GetPostScriptFont(word->fontIndex).name;
  ASSERT_NE(courier.find("Courier"), std::string::npos) << courier;
  EXPECT_NE(documentFonts().find(" " + courier + " "), std::string::npos) << documentFonts();
}

TEST_F(GraphExportTest, PictureDrawsTheItemsAloneIntoItsPort) {
  ObjHandle g = DiagonalGraph();
  ShowViews(1);
  SetGraphFlags(g, 0, kGraphQuickToRender);
  PrepareGraph(g);
  testing::RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
  EXPECT_EQ(RenderGraphForPicture(port, g), 0);
  bool diagonal = false;
  for (const std::string& call : port.calls) diagonal |= call.rfind("lineTo 200 0", 0) == 0;
  EXPECT_TRUE(diagonal) << ::testing::PrintToString(port.calls);
  for (const std::string& call : port.calls) EXPECT_NE(call.rfind("frameZone", 0), 0u) << call;
  EXPECT_TRUE(views_[0].port.calls.empty());
}

TEST_F(GraphExportTest, ThreeDGraphExportsWithoutAProgressBarInTheViews) {
  ShowViews(1);
  ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
  SetGraphFlags(g, 0, kGraphQuickToRender);  // a slow graph draws its bar on the screen
  InsertChild(g, ChildCount(g),
              NewScatterPlot(test::BuildTree("m(0, k, 0)"), test::BuildTree("=(k, :(-(1), 1))"),
                             test::BuildTree("10"), 2));
  BuildKnowledgeQuiet(notebook_->root);
  env_.step = 1000;  // and stays slow
  WriteGraphEPS(g, path_, false);
  EXPECT_TRUE(views_[0].port.calls.empty()) << ::testing::PrintToString(views_[0].port.calls);
  EXPECT_EQ(ReadFile(path_).rfind("%!PS-Adobe", 0), 0u);
}

TEST_F(GraphExportTest, RenderingErrorKeepsTheOldFileAndIsRaised) {
  ObjHandle g = DiagonalGraph();
  std::ofstream(path_) << "old";
  auto escape = std::make_unique<test::AbortPoll>([] { RaiseError(kMsgUserCancelled); });
  const int raised = RunGuarded([&] { WriteGraphEPS(g, path_, false); });
  escape.reset();
  ClearErrorFlag();
  EXPECT_EQ(raised, kMsgUserCancelled);
  EXPECT_EQ(ReadFile(path_), "old");
  EXPECT_FALSE(RenderingGraph());
}

TEST_F(GraphExportTest, MetafileIsARecordingOfTheFrame) {
  ObjHandle g = DiagonalGraph();
  const std::vector<std::uint8_t> emf = GraphPictureRecording(g);
  const std::vector<EmfRecord> records = WalkEmfRecords(emf);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().type, static_cast<std::uint32_t>(kEmrHeader));
  WriteGraphMetafile(g, path_);
  const std::string file = ReadFile(path_);
  EXPECT_EQ(file, std::string(emf.begin(), emf.end()));
}

TEST_F(GraphExportTest, PixmapStyleRecordsTheItemsAsOneImage) {
  ObjHandle g = DiagonalGraph();
  auto images = [](const std::vector<std::uint8_t>& emf) {
    int n = 0;
    for (const EmfRecord& r : WalkEmfRecords(emf)) n += r.type == kEmrStretchDiBits;
    return n;
  };
  EXPECT_EQ(images(GraphPictureRecording(g)), 0);
  notebook_->settings.graphPixmaps = 1;
  EXPECT_EQ(images(GraphPictureRecording(g)), 1);
}

// The Save dialog answers `answer` with the fixture's file; Alt and Ctrl are held or not.
class Asked : public FakeDrawEnv {
 public:
  explicit Asked(const std::string& file) : file_(file) {}
  bool AskSavePath(const char* title, std::string& path) override {
    this->title = title ? title : "";
    this->path = path;
    path = file_;
    return answer;
  }
  HeldKeys HeldModifiers() override { return HeldKeys{false, altCtrl, altCtrl}; }
  std::string title, path;
  bool answer = false;
  bool altCtrl = false;

 private:
  std::string file_;
};

TEST_F(GraphExportTest, CommandNeedsAGraphAndSetsTheIllustratorSwitch) {
  Asked asked(path_);
  ScopedServices<GraphsServices> scoped(asked);
  // The command acts on the graph of the selection, else the notebook's first graph.
  EXPECT_EQ(RunGuarded([] { ExportGraph('E'); }), kMsgNoGraphToExport);
  ClearErrorFlag();

  DiagonalGraph();
  struct Case {
    char kind;
    bool altCtrl;
    bool illustrator;
  } cases[] = {{'E', false, false}, {'A', false, true}, {'E', true, true}};
  for (const Case& c : cases) {
    asked.altCtrl = c.altCtrl;
    asked.answer = false;  // cancelled: nothing is written
    ExportGraph(c.kind);
    EXPECT_EQ(IllustratorExport(), c.illustrator) << c.kind << c.altCtrl;
    EXPECT_EQ(IllustratorFormSampling(), c.illustrator) << c.kind << c.altCtrl;
    EXPECT_FALSE(std::ifstream(path_).good());
  }
  asked.altCtrl = false;
  asked.answer = true;
  ExportGraph('E');
  EXPECT_EQ(ReadFile(path_).rfind("%!PS-Adobe", 0), 0u);
  ExportGraph('P');
  EXPECT_EQ(ReadFile(path_).substr(0, 1), std::string(1, '\x01'));
}

}  // namespace
}  // namespace calvora::graphs_test
