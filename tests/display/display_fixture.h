// Trees laid out against the fixed-metric measuring port (every byte 8 units wide) in the
// default settings (Times 14, 10 and 9 points at scale 16), and drawn on the recording port.
//
// The numbers the expectations are worked out from, at scale 16: unit 1; level sizes 14,
// 10, 9 with quarter sizes 3, 2, 2 and eighth sizes 1; font ascent and descent 11 + 4,
// 8 + 3 and 7 + 3. A text is as high as its font and aligns a quarter size above its text
// baseline; a one-letter name is its text plus 2 x eighth + 2 + unit wide (13 at every
// level); a digit is 8 wide and cut to its ascent (11, 8, 7 high).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "support/core_doubles.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora::display_test {

// "left,top,right,bottom/baseline" of a node's stored box.
std::string BoxText(ObjHandle node);
// The node at a path of operand indices from the root.
ObjHandle At(ObjHandle root, std::initializer_list<int> path);

// An Escape poll that cancels the layout on its n-th call, for its scope.
class AbortAfter : public test::AbortPoll {
 public:
  explicit AbortAfter(int n);

 private:
  int calls_;
};

// The internal checks reported in its scope.
class CheckRecorder : public test::CheckRecorder {
 public:
  const std::vector<std::string>& checks() const { return messages; }
};

class DisplayTest : public ::testing::Test {
 protected:
  DisplayTest();

  // A tree of the builder's notation, owned by the test.
  ObjHandle Tree(std::string_view text);
  // Lays a tree out at level 0 as a root, on the measuring port.
  LayoutSize Measure(ObjHandle root);
  // Lays it out and draws it at (0, 0) on the recording port; returns the calls recorded.
  const std::vector<std::string>& Draw(ObjHandle root);
  // The recorded texts drawn, as "text@font x,y".
  std::vector<std::string> DrawnTexts() const;
  int Font(FontSet set, int level) const { return settings.Font(set, level); }

  DisplaySettings settings;
  testing::FixedMetricsPort measurePort;
  testing::RecordingPort drawPort;

 private:
  std::vector<UniqueTree> trees_;
};

}  // namespace calvora::display_test
