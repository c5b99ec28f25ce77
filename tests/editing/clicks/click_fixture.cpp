#include "editing/clicks/click_fixture.h"

#include "editing/clicks/click_obj.h"
#include "editing/clicks/rclick_obj.h"
#include "support/tree_builder.h"

namespace calvora::click_test {

ClickTest::ClickTest()
    : port_(Zone{0, 0, 400, 300, 0, 0}),
      settings_(DefaultDisplaySettings()),
      display_(port_, settings_) {
  services_.list = &list_;
  services_.port = &port_;
}

ObjHandle ClickTest::Tree(std::string_view text) {
  trees_.emplace_back(test::BuildTree(text));
  return trees_.back().get();
}

ObjHandle ClickTest::Box(ObjHandle node, int left, int top, int right, int bottom,
                         std::string name) {
  ObjPtr(node)->box = Zone{left, top, right, bottom, 0, 0};
  ObjPtr(node)->flags |= kFlagSizeCached;
  if (!name.empty()) names_[node] = std::move(name);
  return node;
}

std::string ClickTest::Text(const SelRec& entry) const {
  if (!entry.obj) return "none";
  auto it = names_.find(entry.obj);
  std::string text = it != names_.end() ? it->second : std::string(1, TypeOf(entry.obj));
  const std::int32_t r = entry.range;
  if (r < 0) return text + " " + std::to_string(r);
  if (TypeOf(entry.obj) == 'm')
    return text + " " + std::to_string(r >> 24) + "," + std::to_string((r >> 16) & 0xFF) + ".." +
           std::to_string((r >> 8) & 0xFF) + "," + std::to_string(r & 0xFF);
  return text + " " + std::to_string(r >> 16) + ".." + std::to_string(r & kSelRunEndMask);
}

SelRec ClickTest::Click(ObjHandle root, Point anchor, Point point, bool doubleClick) {
  ClickContext ctx(display_, anchor, point, doubleClick);
  SelRec out;
  ClickTree(ctx, root, out);
  acted_ = ctx.acted;
  return out;
}

SelRec ClickTest::RightClick(ObjHandle root, Point point) {
  ClickContext ctx(display_, point, point, false);
  SelRec out;
  RClickTree(ctx, root, out);
  acted_ = ctx.acted;
  menuCommand_ = ctx.menuCommand;
  return out;
}

}  // namespace calvora::click_test
