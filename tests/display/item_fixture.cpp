#include "display/item_fixture.h"

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "display/items/item_frames.h"
#include "display/items/outline_rule.h"
#include "display/items/theory_layout.h"
#include "display/layout/obj_layout.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/port.h"

namespace calvora::display_test {
namespace {

FakeItemServices* gItems = nullptr;  // the newest, whose handlers are installed

LayoutSize SizeFakeGraph(DisplayContext& ctx, ObjHandle graph) {
  return RoundedFrameWidth(gItems->SizeGraph(ctx, graph));
}
void DrawFakeGraph(DisplayContext& ctx, ObjHandle graph) {
  gItems->DrawGraphFrame(ctx, graph);
  DrawOutlineRule(ctx, graph, false);
}
LayoutSize SizeFakeTable(DisplayContext& ctx, ObjHandle table) {
  return RoundedFrameWidth(gItems->SizeTableItem(ctx, table));
}
void DrawFakeTable(DisplayContext& ctx, ObjHandle table) { gItems->DrawTableItem(ctx, table); }
MenuButton* FakeButton(ObjHandle item, int k) { return gItems->PlotItemButton(item, k); }
int FakeFrameWidth(ObjHandle) { return 200; }

}  // namespace

FakeItemServices::FakeItemServices() : previous_(gItems) {
  gItems = this;
  for (char type : {kObjGraph2D, kObjGraph3D})
    savedHandlers_[type] = InstallItemHandlers(type, {SizeFakeGraph, DrawFakeGraph, nullptr, FakeFrameWidth});
  savedHandlers_[kObjTableFunction] =
      InstallItemHandlers(kObjTableFunction, {SizeFakeTable, DrawFakeTable, nullptr, nullptr});
  for (char type : {kObjCurve, kObjScatter, kObjVectorField, kObjAxes, kObjGridLines, kObjTag,
                    kObjContour, kObjSurface})
    savedHandlers_[type] = InstallItemHandlers(type, {nullptr, nullptr, FakeButton, nullptr});
}

FakeItemServices::~FakeItemServices() {
  for (const auto& [type, handlers] : savedHandlers_) InstallItemHandlers(type, handlers);
  gItems = previous_;
}

LayoutSize FakeItemServices::SizeGraph(DisplayContext& ctx, ObjHandle graph) {
  // The frame, then the plot items in rows below it.
  const Zone rows = SizeTheory(ctx, graph, Point{0, 60});
  return LayoutSize{std::max(100, rows.right), rows.bottom, 30};
}

void FakeItemServices::DrawGraphFrame(DisplayContext& ctx, ObjHandle graph) {
  log.push_back("graph frame");
  DrawTheory(ctx, graph);
}

MenuButton* FakeItemServices::PlotItemButton(ObjHandle item, int k) {
  auto it = buttons_.find(Key{item.cell, k});
  return it == buttons_.end() ? nullptr : &it->second;
}

MenuButton& FakeItemServices::SetButton(ObjHandle item, int k, int value) {
  MenuButton& b = buttons_[Key{item.cell, k}];
  b.value = value;
  b.command = 100 * k + value;
  return b;
}

void FakeItemServices::MeasureMenuButton(MenuButton& b, oMeasurePort&, int) {
  b.zone.right = b.zone.left + 40;
  b.zone.bottom = b.zone.top + 16;
  b.zone.baseline = 11;
}

void FakeItemServices::DrawMenuButton(MenuButton& b, oGraphPort&, int, int dx, int dy) {
  if (buttonsRaise) throw CalvoraError(kMsgTooMuchMemory);
  Zone z = b.zone;
  OffsetZone(z, dx, dy);
  log.push_back("button " + std::to_string(b.command) + " " + testing::ZoneText(z));
}

ItemTest::ItemTest() = default;

ObjHandle ItemTest::Root() {
  roots_.emplace_back(NewMainTheory(nullptr));
  return roots_.back().get();
}

ObjHandle ItemTest::Add(ObjHandle container, ObjHandle item, int level) {
  AppendProp(item, container);
  ObjPtr(item)->level = static_cast<std::uint8_t>(level);
  return item;
}

ObjHandle ItemTest::Own(std::string_view expr) { return DupObj(Tree(expr)); }

ObjHandle ItemTest::NewGivenOf(ObjHandle expr) { return NewProp(DupObj(expr)); }

ObjHandle ItemTest::PlotItem(char type, std::initializer_list<std::string_view> children) {
  ObjHandle item = NewOperator(type, 1 + static_cast<int>(children.size()), 0);
  int i = 1;
  for (std::string_view c : children) SetChild(item, i++, Own(c));
  return item;
}

LayoutSize ItemTest::MeasureItems(ObjHandle root) {
  DisplayContext ctx(measurePort, settings);
  ctx.useItemState(&state);
  return SizeObjAt(ctx, root, 0);
}

const std::vector<std::string>& ItemTest::DrawItems(ObjHandle root) {
  screen.calls.clear();
  DisplayContext ctx(screen, settings);
  ctx.useItemState(&state);
  ctx.update = screen.frame;
  DrawNotebookAt(ctx, root, Point{0, 0});
  return screen.calls;
}

std::vector<std::string> CallsStarting(const std::vector<std::string>& calls, std::string_view prefix) {
  std::vector<std::string> out;
  for (const std::string& c : calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

}  // namespace calvora::display_test
