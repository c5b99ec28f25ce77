// The VRML export: a surface written as a scene and read back by a small parser of the scene
// format, the lights by lighting setting, cells left out where the grid has no point, the
// command's checks and dialog, and Escape in the middle of the writing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "platform/system/paths.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/user_services.h"
#include "graphs/export/vrml_export.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/colour_ramps.h"
#include "graphs/model/graph_fixed.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/sampling/plot_grid.h"
#include "support/tree_builder.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;
using graphs_test::GraphTest;

// ---- a reader of the scenes the export writes

struct SceneSurface {
  std::vector<std::string> pointLines;
  std::vector<std::array<double, 3>> points;
  std::vector<std::string> colourLines;
  std::vector<std::array<long, 3>> first, second;
};

struct Scene {
  std::vector<std::string> lights;
  std::vector<SceneSurface> surfaces;
};

class SceneReader {
 public:
  explicit SceneReader(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("no file " + path);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
  }

  Scene Read() {
    Scene scene;
    for (const char* text : {"#VRML V1.0 ascii", "", "Separator {", ""}) Expect(text);
    Expect("PerspectiveCamera { position 0 -80 40 orientation 1 0 0 1 focalDistance 100 heightAngle 1 }");
    Expect("MaterialBinding { value PER_FACE }");
    Expect("");
    while (Peek().rfind("DirectionalLight ", 0) == 0) scene.lights.push_back(Next());
    while (Peek() == "Separator {") scene.surfaces.push_back(Surface());
    for (const char* text : {"", "", "}", ""}) Expect(text);
    if (at_ != lines_.size()) Fail("text after the scene");
    return scene;
  }

 private:
  SceneSurface Surface() {
    SceneSurface s;
    Expect("Separator {");
    Expect("Coordinate3 { point [");
    while (Peek() != "] }") {
      s.pointLines.push_back(Next());
      s.points.push_back(Triple<double>(s.pointLines.back(), "%lf %lf %lf,"));
    }
    Expect("] }");
    Expect("");
    Expect("Material { diffuseColor [");
    while (Peek() != "] }") s.colourLines.push_back(Next());
    Expect("] }");
    Expect("");
    Expect("IndexedFaceSet {");
    Expect("coordIndex [");
    while (Peek() != "") s.first.push_back(Triple<long>(Next(), "%ld, %ld, %ld, -1,"));
    Expect("");
    while (Peek() != "]") s.second.push_back(Triple<long>(Next(), "%ld, %ld, %ld, -1,"));
    for (const char* text : {"]", "}", "}"}) Expect(text);
    return s;
  }

  template <class T>
  std::array<T, 3> Triple(const std::string& line, const char* format) {
    std::array<T, 3> v{};
    char rest = 0;
    const std::string f = std::string(format) + "%c";
    if (std::sscanf(line.c_str(), f.c_str(), &v[0], &v[1], &v[2], &rest) != 3) Fail("bad numbers: " + line);
    return v;
  }
  const std::string& Peek() {
    if (at_ >= lines_.size()) Fail("unexpected end");
    return lines_[at_];
  }
  std::string Next() { return std::string(Peek()), lines_[at_++]; }
  void Expect(const std::string& text) {
    if (Next() != text) Fail("expected \"" + text + "\", found \"" + lines_[at_ - 1] + "\"");
  }
  [[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("line " + std::to_string(at_ + 1) + ": " + why);
  }

  std::vector<std::string> lines_;
  std::size_t at_ = 0;
};

std::string ColourText(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  char text[64];
  std::snprintf(text, sizeof text, "%1.2f %1.2f %1.2f,", static_cast<float>(r * 0.0039216),
                static_cast<float>(g * 0.0039216), static_cast<float>(b * 0.0039216));
  return text;
}

// ---- fixture

class VrmlExportTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    InitCalculator();
    std::string pattern = (fs::temp_directory_path() / "calvora-vrml-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    fs::remove_all(dir_);
    GraphTest::TearDown();
  }

  std::string PathOf(const std::string& name) const { return (fs::path(dir_) / name).string(); }

  // A surface over u = -1...1, v = -1...1 on a 3 x 3 grid, grey by u, inside the container.
  ObjHandle AddSurface(ObjHandle container, const std::string& point) {
    ObjHandle item = NewSurfacePlot(test::BuildTree(point), test::BuildTree("=(@u, :(-(1), 1))"),
                                    test::BuildTree("=(@v, :(-(1), 1))"), test::BuildTree("@u"), 1);
    SurfaceSettingsOf(item)->mapping = MakeMenuButton(kMenuColourMapping, 2, kMappingGradient);
    SetSurfaceColourItem(item, false, 4);
    SetSurfaceColourItem(item, true, 1);
    AppendProp(item, container);
    return item;
  }

  // Marks every cell of the item's grid computed: corner (i, j) at (i - 1, j - 1, 0) and
  // the cell's colour (40 i, 40 j, 7).
  static void StampGrid(ObjHandle item) {
    ObjHandle grid = ItemGrid(item);
    const PlotGridHeader h = *GridHeader(grid);
    for (int i = 0; i < h.rows; ++i)
      for (int j = 0; j < h.cols; ++j) {
        GridCell& c = GridCellAt(grid, i, j);
        c.point.state = kCellProjected | kCellColoured;
        c.point.x = static_cast<Fixed>((i - 1) * kFixedOne);
        c.point.y = static_cast<Fixed>((j - 1) * kFixedOne);
        c.point.z = 0;
        c.colour = Rgba{static_cast<std::uint8_t>(40 * i), static_cast<std::uint8_t>(40 * j), 7, 255};
      }
  }

  static void SetOptics(ObjHandle surface, int value) {
    SurfaceSettingsOf(surface)->optics = MakeMenuButton(kMenuSurfaceOptics, 1, value);
  }

  Scene WriteAndRead(ObjHandle graph) {
    const std::string path = PathOf("scene.wrl");
    EXPECT_EQ(Raised([&] { WriteVRML(graph, path); }), 0);
    return SceneReader(path).Read();
  }

  std::string dir_;
};

TEST_F(VrmlExportTest, SurfaceOfANeverDrawnGraphIsSampledAndWrittenAsTriangles) {
  ObjHandle graph = Graph3D(-1, 1, -1, 1, -1, 1);
  ObjHandle surface = AddSurface(graph, "m(@u, @v, @u)");
  const Scene scene = WriteAndRead(graph);

  ASSERT_EQ(scene.surfaces.size(), 1u);
  const SceneSurface& s = scene.surfaces[0];
  ObjHandle grid = ItemGrid(surface);
  ASSERT_EQ(s.points.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    const ProjectedPoint& p = GridCells(grid)[k].point;
    ASSERT_TRUE(p.state & kCellProjected) << k;
    EXPECT_NEAR(s.points[k][0], 40.0 * p.x / kFixedOne, 1e-4) << k;
    EXPECT_NEAR(s.points[k][1], 40.0 * p.y / kFixedOne, 1e-4) << k;
    EXPECT_NEAR(s.points[k][2], 40.0 * p.z / kFixedOne, 1e-4) << k;
  }
  // Row by row: u = -1, 0, 1 down the rows, v across; the box's corner (1, 1, 1) is at 40.
  EXPECT_EQ(s.pointLines[0], "-40 -40 -40,");
  EXPECT_EQ(s.pointLines[1], "-40 0 -40,");
  EXPECT_EQ(s.pointLines[4], "0 0 0,");
  EXPECT_EQ(s.pointLines[8], "40 40 40,");

  ASSERT_EQ(s.colourLines.size(), 4u);
  const int cells[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (int k = 0; k < 4; ++k) {
    const Rgba c = GridCellAt(grid, cells[k][0], cells[k][1]).colour;
    EXPECT_EQ(s.colourLines[k], ColourText(c.r, c.g, c.b)) << k;
  }
  EXPECT_NE(s.colourLines[0], s.colourLines[2]);  // grey by u: the rows differ

  using T = std::array<long, 3>;
  EXPECT_EQ(s.first, (std::vector<T>{{0, 1, 4}, {1, 2, 5}, {3, 4, 7}, {4, 5, 8}}));
  EXPECT_EQ(s.second, (std::vector<T>{{0, 4, 3}, {1, 5, 4}, {3, 7, 6}, {4, 8, 7}}));
  // The default April lighting of a new surface.
  ASSERT_EQ(scene.lights.size(), 6u);
  EXPECT_EQ(scene.lights[0], "DirectionalLight { on TRUE intensity 0.5 color 1 0.4 0.4 direction 1 0 0 }");
}

TEST_F(VrmlExportTest, ColourBytesAndCellsWithoutPointsOrColour) {
  ObjHandle graph = Graph3D(-1, 1, -1, 1, -1, 1);
  ObjHandle surface = AddSurface(graph, "m(@u, @v, 0)");
  StampGrid(surface);
  ObjHandle grid = ItemGrid(surface);
  GridCellAt(grid, 0, 0).colour = Rgba{255, 128, 0, 255};
  GridCellAt(grid, 0, 1).point.state |= kCellUndefined;  // not painted: left out
  GridCell& far = GridCellAt(grid, 2, 2);                 // a corner never shown
  far.point.x = kFixedInvalid;
  far.point.state |= kCellOutside;

  const Scene scene = WriteAndRead(graph);
  ASSERT_EQ(scene.surfaces.size(), 1u);
  const SceneSurface& s = scene.surfaces[0];
  // Every point stays in the list, so the indices keep their places.
  ASSERT_EQ(s.pointLines.size(), 9u);
  EXPECT_EQ(s.pointLines[8], "-320 40 0,");
  // Cells (0, 1) and (1, 1) are left out of the colours and of both runs of triangles.
  EXPECT_EQ(s.colourLines, (std::vector<std::string>{"1.00 0.50 0.00,", ColourText(40, 0, 7)}));
  using T = std::array<long, 3>;
  EXPECT_EQ(s.first, (std::vector<T>{{0, 1, 4}, {3, 4, 7}}));
  EXPECT_EQ(s.second, (std::vector<T>{{0, 4, 3}, {3, 7, 6}}));
}

TEST_F(VrmlExportTest, LightsFollowTheFirstSurfaceEnteringGroups) {
  struct Case {
    int optics;
    std::size_t lights;
    const char* first;
  } cases[] = {
      {1, 4, "DirectionalLight { on TRUE intensity 0.7 color 1 1 1 direction 1 1 1 }"},
      {3, 4, "DirectionalLight { on TRUE intensity 0.7 color 1 1 1 direction 1 1 1 }"},
      {4, 2, "DirectionalLight { on TRUE intensity 1 color 1 1 1 direction 1 1 1 }"},
      {5, 6, "DirectionalLight { on TRUE intensity 0.5 color 1 0.4 0.4 direction 1 0 0 }"},
      {6, 6, "DirectionalLight { on TRUE intensity 0.8 color 0.1 1 0.1 direction 1 0 0 }"},
      {7, 0, nullptr},
  };
  for (const Case& c : cases) {
    ObjHandle graph = Graph3D(-1, 1, -1, 1, -1, 1);
    // A curve first (not written), then a group holding the first surface, then another.
    AppendProp(NewCurvePlot(test::BuildTree("m(@u, @u, @u)"), test::BuildTree("=(@u, :(0, 1))"), 1),
               graph);
    ObjHandle group = NewCaseTheory();
    AppendProp(group, graph);
    ObjHandle inner = AddSurface(group, "m(@u, @v, 0)");
    ObjHandle outer = AddSurface(graph, "m(@u, @v, 0)");
    StampGrid(inner);
    StampGrid(outer);
    SetOptics(inner, c.optics);
    SetOptics(outer, 4);
    const Scene scene = WriteAndRead(graph);
    ASSERT_EQ(scene.lights.size(), c.lights) << c.optics;
    if (c.first) {
      EXPECT_EQ(scene.lights[0], c.first) << c.optics;
    }
    EXPECT_EQ(scene.surfaces.size(), 2u) << c.optics;
  }
  // No surface at all: the camera, the white lights and no geometry.
  ObjHandle empty = Graph3D(-1, 1, -1, 1, -1, 1);
  const Scene scene = WriteAndRead(empty);
  EXPECT_EQ(scene.lights.size(), 4u);
  EXPECT_TRUE(scene.surfaces.empty());
}

// The Save dialog records what it was offered and answers OK with the chosen path or Cancel.
class CommandAnswers : public graphs_test::FixtureServices, public UserServices {
 public:
  bool AskSavePath(const char* title, std::string& path) override {
    asked = {title, path};
    if (ok) path = chosen;
    return ok;
  }
  bool ok = false;
  std::string chosen;
  std::vector<std::string> asked;  // title, then the path offered
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

TEST_F(VrmlExportTest, CommandNeedsAThreeDGraphAndWritesWhereTheDialogSays) {
  CommandAnswers answers;
  ScopedServices<GraphsServices> scoped(answers);
  std::vector<std::string> registered;
  RegisterVrmlExport([&](std::string_view name, void (*action)()) {
    registered.emplace_back(name);
    EXPECT_EQ(action, &ExportVRML);
  });
  EXPECT_EQ(registered, (std::vector<std::string>{"ExportVRML"}));

  // The command acts on the graph of the selection, else the notebook's first graph.
  EXPECT_EQ(Raised(ExportVRML), kMsgNoGraphToExport);
  ObjHandle flat = Graph2D(0, 1, 0, 1);
  SelectItems({flat});
  EXPECT_EQ(Raised(ExportVRML), kMsgNoGraphToExport);
  EXPECT_TRUE(answers.asked.empty());  // refused before the dialog

  ObjHandle graph = Graph3D(-1, 1, -1, 1, -1, 1);
  AddSurface(graph, "m(@u, @v, 0)");
  SelectItems({graph});
  EXPECT_EQ(Raised(ExportVRML), 0);  // cancelled
  EXPECT_EQ(answers.asked, (std::vector<std::string>{"Save VRML", BuildPath("", "3d.wrl", "")}));
  EXPECT_TRUE(fs::is_empty(dir_));

  answers.ok = true;
  answers.chosen = PathOf("mine.wrl");
  EXPECT_EQ(Raised(ExportVRML), 0);
  EXPECT_EQ(SceneReader(answers.chosen).Read().surfaces.size(), 1u);
}

std::string* gDir = nullptr;

int RegularFiles(const std::string& dir) {
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  return files;
}

TEST_F(VrmlExportTest, EscapeWhileWritingLeavesTheOldFile) {
  ObjHandle graph = Graph3D(-1, 1, -1, 1, -1, 1);
  StampGrid(AddSurface(graph, "m(@u, @v, 0)"));
  StampGrid(AddSurface(graph, "m(@u, @v, 0)"));
  const std::string path = PathOf("old.wrl");
  { std::ofstream(path) << "old scene\n"; }
  // Escape is pressed once the new scene has begun: its file stands beside the old one.
  gDir = &dir_;
  {
    test::AbortPoll escape([] {
      if (RegularFiles(*gDir) > 1) RaiseError(kMsgUserCancelled);
    });
    EXPECT_EQ(Raised([&] { WriteVRML(graph, path); }), kMsgUserCancelled);
  }
  gDir = nullptr;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "old scene\n");
  EXPECT_EQ(RegularFiles(dir_), 1);  // no temporary file left behind
}

}  // namespace
}  // namespace calvora
