// The notebook-file records of graphs and curves: a fixture read as Open reads it, written
// back, and read again to the same text.
#include "core/user_services_overlay.h"
#include "graphs/file/graph_records.h"
#include "graphs/file/sample_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <sstream>
#include <string>

#include "core/knowledge/decl_questions.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "editing/encode_rewrites.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/table_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/plots/vector_field.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/notebook_writer.h"
#include "notebook/notebook_fakes.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream f(std::string(CALVORA_TEST_DATA) + "/notebooks/" + name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class GraphRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallEncodeRewrites();
    InstallGraphRecords();
  }
  void TearDown() override { UninstallEncodeRewrites(); }

  std::unique_ptr<Notebook> Open(const std::string& text, int* error = nullptr) {
    ReadReport report;
    std::unique_ptr<Notebook> nb;
    const int e = RunGuarded([&] { nb = ReadNotebookText(text, keys_, ReadOptions{}, report); });
    if (error) *error = e;
    return nb;
  }
  static ObjHandle Item(ObjHandle container, int i) { return GetChild(container, FirstProp(container) + i); }
  // The first item of the type (a new graph's default animation may have declared pi first).
  static ObjHandle First(ObjHandle container, char type) {
    for (int i = FirstProp(container); i < ChildCount(container); ++i)
      if (TypeOf(GetChild(container, i)) == type) return GetChild(container, i);
    return kNoObj;
  }

  test::NotebookFakes fakes_;
  // A new graph's default animation names the built-in pi; the user accepts its name.
  struct AcceptingUser : test::UserServicesOverlay {
    int Answer(int dialogId, DialogArgs& args) override {
      return dialogId == kDlgPredefinedName ? 1 : UserServicesOverlay::Answer(dialogId, args);
    }
  } user_;
  EditingKeySink keys_;
};

TEST_F(GraphRecordsTest, GraphsAndCurvesReadWithTheirSettings) {
  int error = 0;
  auto nb = Open(Fixture("graphs.wqk"), &error);
  EXPECT_EQ(error, 0);
  ASSERT_TRUE(nb);
  ObjHandle g = First(nb->root, kObjGraph2D);
  ASSERT_EQ(TypeOf(g), kObjGraph2D);
  const Zone f = GraphFrame(g);
  EXPECT_EQ(f.top, 16);
  EXPECT_EQ(f.left, 16);
  EXPECT_EQ(f.bottom, 160);
  EXPECT_EQ(f.right, 352);
  EXPECT_EQ(GraphFlags(g) & 3, 1);
  EXPECT_EQ(GraphButtonValue(g, kGraphAspectSlot), 2);
  EXPECT_EQ(SamplingExponent(g), 6);
  EXPECT_EQ(GraphButtonValue(g, kGraphCroppingSlot), 3);
  EXPECT_EQ(GraphButtonValue(g, kGraphSpeedSlot), 30);
  ASSERT_EQ(ChildCount(g) - FirstProp(g), 7);
  std::string kinds;
  for (int i = 0; i < 7; ++i) kinds += TypeOf(Item(g, i));
  EXPECT_EQ(kinds, "LLXYRSF");
  const VectorFieldStyle* field = VectorStyle(Item(g, 6));
  EXPECT_EQ(field->arms.value, 6);
  EXPECT_EQ(field->heads.value, 0);
  EXPECT_EQ(field->density.value, 5);
  EXPECT_EQ(field->size.value, 4);
  EXPECT_EQ(field->colour.value, 65535);
  EXPECT_EQ(ScatterStyle(Item(g, 5))->marker.value, 17);
  EXPECT_EQ(ScatterStyle(Item(g, 5))->marker.command, MenuCommand(95, 8));
  EXPECT_EQ(ScatterStyle(Item(g, 5))->colour.value, 16711680);
  EXPECT_EQ(AxesStyleOf(Item(g, 2))->sides.value, kAxisOtherSide);
  EXPECT_EQ(AxesStyleOf(Item(g, 2))->colour.value, 8405120);
  EXPECT_EQ(TagStyleOf(Item(g, 3))->alignment.value, 13);
  EXPECT_EQ(TagStyleOf(Item(g, 3))->leader.value, kTagLeaderShown);
  EXPECT_EQ(GridStyle(Item(g, 4))->lineStyle.value, 5);
  EXPECT_EQ(GridStyle(Item(g, 4))->colour.value, 65280);
  ObjHandle curve = Item(g, 0);
  ASSERT_EQ(TypeOf(curve), kObjCurve);
  EXPECT_EQ(CurveStyle(curve)->lineStyle.value, 3);
  EXPECT_EQ(CurveStyle(curve)->colour.value, 255);
  EXPECT_EQ(test::TreeText(GetChild(curve, kCurveRangeSlot)), "=(t, :(-(1.0), 1))");
  ObjHandle z = First(nb->root, kObjGraph3D);
  ASSERT_EQ(TypeOf(z), kObjGraph3D);
  ASSERT_EQ(ChildCount(z) - FirstProp(z), 3);
  ObjHandle contour = Item(z, 2);
  const ContourSettings* cs = ContourSettingsOf(contour);
  EXPECT_EQ(cs->spacing.value, 5);
  EXPECT_EQ(cs->labels.value, 3);
  EXPECT_EQ(cs->lineStyle.value, 2);
  EXPECT_EQ(cs->colour.value, 65280);
  EXPECT_EQ(cs->resolution.value, 2);
  // The colon fields were typed into the operands and replaced by the operands' own text.
  EXPECT_EQ(test::TreeText(GetChild(contour, kContourFunction)), "*(u, v)");
  const SurfaceSettings* gradient = SurfaceSettingsOf(Item(z, 0));
  EXPECT_EQ(gradient->mesh.value, 2);
  EXPECT_EQ(gradient->optics.value, 4);
  EXPECT_EQ(gradient->mapping.value, 2);
  EXPECT_EQ(gradient->first.value, 16711680);
  EXPECT_EQ(gradient->second.value, 255);
  EXPECT_EQ(gradient->secondColour.b, 255);
  const SurfaceSettings* scheme = SurfaceSettingsOf(Item(z, 1));
  EXPECT_EQ(scheme->mapping.value, 3);
  EXPECT_EQ(scheme->first.value, 5);
  EXPECT_EQ(scheme->first.menu, 80);
  float m[9];
  GraphRotation(z, m);
  EXPECT_FLOAT_EQ(m[5], -0.70711f);
  EXPECT_EQ(TypeOf(Item(nb->root, ChildCount(nb->root) - FirstProp(nb->root) - 1)), kObjGiven);
}

TEST_F(GraphRecordsTest, AGraphNotebookReachesAFixpoint) {
  auto nb = Open(Fixture("graphs.wqk"));
  ASSERT_TRUE(nb);
  const std::string first = NotebookFileText(*nb);
  auto again = Open(first);
  ASSERT_TRUE(again);
  EXPECT_EQ(NotebookFileText(*again), first);
}

TEST_F(GraphRecordsTest, ACurveOutsideAGraphAndBadSettingsAreDataErrors) {
  int error = 0;
  Open("~v360 200\n~w1 1 1 1 0 0 0 0 ~L1 0 ? ~e\n", &error);
  EXPECT_EQ(error, kMsgNotebookDataError);
  Open("~v360 200\n~w1 1 1 1 0 0 0 0 ~G1 1 100 100\n16 1 5 4 10\n~e\n", &error);
  EXPECT_EQ(error, kMsgNotebookDataError);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

std::vector<SamplePoint> Points(std::initializer_list<int> positions) {
  std::vector<SamplePoint> p;
  for (int x : positions) p.push_back(SamplePoint{x, true});
  return p;
}

TEST(GraphSampleRecords, FallingPositionsAreRepaired) {
  auto a = Points({0, 100, 50, 200});
  RepairSamplePositions(a);
  EXPECT_EQ(a[1].position, 25);
  EXPECT_FALSE(a[0].valid);
  EXPECT_FALSE(a[1].valid);
  EXPECT_TRUE(a[2].valid);
  EXPECT_EQ(a[3].position, 200);
  // A point below both before it is itself moved between its neighbours.
  auto b = Points({10, 20, 5, 40, 50});
  RepairSamplePositions(b);
  EXPECT_EQ(b[1].position, 20);
  EXPECT_EQ(b[2].position, 30);
  EXPECT_FALSE(b[2].valid);
  auto c = Points({-5, -3});
  RepairSamplePositions(c);
  EXPECT_EQ(c[1].position, -3);
}

TEST_F(GraphRecordsTest, SampleDataIsCheckedAgainstItsItem) {
  const std::string head =
      "~v360 200\n~w1 1 1 1 0 0 0 0 ~G16 16 160 352\n1 2 6 3 30\n(x=0...1):(y=0...1):(?):(?):(?)"
      "~L1 0 ? ((t,t)):(t=0...1)~p0\n0 ";
  int error = -1;
  Open(head + "~gc0 3 ? 0 1 2 3\n100 -32768 0 0\n50 4 5 6\n~t~p0\n0 ~e\n", &error);
  EXPECT_EQ(error, 0);
  Open(head + "~gs1 1 0 1 ? 0 1 2 3\n~t~p0\n0 ~e\n", &error);
  EXPECT_EQ(error, kMsgNotebookDataError);
  Open("~v360 200\n~w1 1 1 1 0 0 0 0 ~A(a)~p0\n0 ~gc0 0 ? ~e\n", &error);
  EXPECT_EQ(error, kMsgNotebookDataError);
  Open(head + "~gc0 32001 ? ~e\n", &error);
  EXPECT_EQ(error, kMsgNotebookDataError);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST_F(GraphRecordsTest, TablesKeepTheirValuesAndReachAFixpoint) {
  int error = -1;
  auto nb = Open(Fixture("tables.wqk"), &error);
  ASSERT_EQ(error, 0);
  ObjHandle real = First(nb->root, kObjTableFunction);
  ASSERT_TRUE(real);
  EXPECT_EQ(TableCount(real), 4);
  EXPECT_EQ(TableStep(real), 0.5);
  EXPECT_EQ(TableValue(real, 1), 1.5);
  EXPECT_TRUE(std::isnan(TableValue(real, 2)));
  EXPECT_EQ(TableValue(real, 3), -2.25e-7);
  EXPECT_NE(TableDataOf(real)->flags & kTableOpen, 0);
  ObjHandle complex = GetChild(nb->root, IndexInParent(real) + 1);
  ASSERT_TRUE(IsComplexTable(complex));
  EXPECT_EQ(TableComplexValue(complex, 1), std::complex<double>(0.5, 2));
  const std::string first = NotebookFileText(*nb);
  auto again = Open(first, &error);
  ASSERT_EQ(error, 0);
  EXPECT_EQ(NotebookFileText(*again), first);
  // Two dimensions, a kind letter of neither kind and a count past the cap are refused.
  for (const char* bad : {"~NR2 0 0 1 1 ? ? ? ?\n1\n", "~NQ1 0 0 1 1 ? ? ? ?\n1\n",
                          "~NR1 0 0 1 99999999 ? ? ? ?\n", "~NR1 0 0 1 2 ? ? ? ?\n1\nx\n"}) {
    Open(std::string("~v360 200\n~w1 1 1 1 0 0 0 0 ") + bad + "~e\n", &error);
    EXPECT_EQ(error, kMsgNotebookDataError) << bad;
  }
}

}  // namespace
}  // namespace calvora
