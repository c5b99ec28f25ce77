// Notebooks of items laid out against the fixed-metric port, with the services of the layers
// above the display answered by a double: plot items' buttons, menu buttons of a fixed size
// (40 x 16, baseline 11) whose drawing is logged, graphs 100 x 60 (their frames 200 points
// wide, their plot items laid out in rows under the frame) and tables 50 x 20.
//
// At scale 16 in the default settings: unit 1, icons 16 pixels (icon level 1, baseline 8);
// a text run of the sentences is 8 units a byte, 13 high, aligned 7 below its top.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/forwarding_core_services.h"
#include "core/services.h"
#include "display/display_fixture.h"
#include "display/display_services.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"

namespace calvora::display_test {

// The graphs' item handlers are installed in the display's tables for the life of the object
// (the newest object's answer; the handlers before it come back when it goes): graphs and
// tables are laid out and drawn through the members below, their widths rounded and graphs
// drawn with their outline rule as the graphs' own handlers do.
class FakeItemServices : public DisplayServices {
 public:
  FakeItemServices();
  ~FakeItemServices() override;
  FakeItemServices(const FakeItemServices&) = delete;
  FakeItemServices& operator=(const FakeItemServices&) = delete;

  int PrintablePageWidth() override { return pageWidth; }
  virtual LayoutSize SizeGraph(DisplayContext& ctx, ObjHandle graph);
  virtual void DrawGraphFrame(DisplayContext& ctx, ObjHandle graph);
  virtual LayoutSize SizeTableItem(DisplayContext&, ObjHandle) { return LayoutSize{50, 20, 10}; }
  virtual void DrawTableItem(DisplayContext&, ObjHandle) { log.push_back("table"); }
  MenuButton* PlotItemButton(ObjHandle item, int k);
  void MeasureMenuButton(MenuButton& b, oMeasurePort&, int) override;
  void DrawMenuButton(MenuButton& b, oGraphPort&, int, int dx, int dy) override;

  // Gives a plot item its button k with the value.
  MenuButton& SetButton(ObjHandle item, int k, int value);

  int pageWidth = 600;
  bool buttonsRaise = false;  // drawing a button raises (a failure in the middle of a drawing)
  std::vector<std::string> log;

 private:
  // The palettes rebuilt, logged: the core's services of the test, with that one answer.
  struct PaletteLog : ForwardingCoreServices {
    explicit PaletteLog(std::vector<std::string>& log) : ForwardingCoreServices(GetCoreServices()), log_(log) {}
    void RebuildNamePalettes() override { log_.push_back("palettes"); }
    std::vector<std::string>& log_;
  } palettes_{log};
  ScopedServices<CoreServices> scopedPalettes_{palettes_};
  struct Key {
    ObjCell* cell;
    int k;
    bool operator<(const Key& o) const { return cell != o.cell ? cell < o.cell : k < o.k; }
  };
  std::map<Key, MenuButton> buttons_;
  FakeItemServices* previous_;
  std::map<char, ItemTypeHandlers> savedHandlers_;
};

class ItemTest : public DisplayTest {
 protected:
  ItemTest();

  // A new root theory owned by the test.
  ObjHandle Root();
  // Appends the item to the container at the outline level; returns the item.
  ObjHandle Add(ObjHandle container, ObjHandle item, int level = 0);
  ObjHandle Given(std::string_view expr) { return NewGivenOf(Tree(expr)); }
  ObjHandle NewGivenOf(ObjHandle expr);
  // A detached copy of a builder tree (for items that adopt it).
  ObjHandle Own(std::string_view expr);
  // A plot item of the type with children 1.. from the expressions (slot 0 empty).
  ObjHandle PlotItem(char type, std::initializer_list<std::string_view> children);

  // Lays the root out at level 0 on the measuring port with the test's item state.
  LayoutSize MeasureItems(ObjHandle root);
  // Draws the root at (0, 0) on the screen port (update zone: the port's frame).
  const std::vector<std::string>& DrawItems(ObjHandle root);
  // Gives the context the test's item state.
  void Use(DisplayContext& ctx) { ctx.useItemState(&state); }

  testing::RecordingPort screen{Zone{0, 0, 800, 600, 0, 0}};
  FakeItemServices services;
  ScopedServices<DisplayServices> scoped{services};
  ItemDisplayState state;

 private:
  std::vector<UniqueTree> roots_;
};

// The recorded calls that start with the prefix.
std::vector<std::string> CallsStarting(const std::vector<std::string>& calls, std::string_view prefix);

}  // namespace calvora::display_test
