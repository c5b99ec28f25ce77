#include "notebook/textitems/apply_text_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/current_state.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/services.h"
#include "core/user_services.h"
#include "display/items/text_items.h"
#include "editing/selection.h"
#include "editing/textitems/text_focus.h"
#include "message_numbers.h"
#include "support/test_root.h"

namespace calvora {
namespace {

class Messages : public UserServices {
 public:
  void ShowError(int message) override { shown.push_back(message); }
  std::vector<int> shown;
};

class ApplyTextCommandTest : public ::testing::Test {
 public:
  ~ApplyTextCommandTest() override { ClearTextFocus(); }
  ObjHandle AddGiven(int level = 0) {
    ObjHandle given = NewProp(MakeUndefined());
    AppendProp(given, root_);
    ObjPtr(given)->level = static_cast<std::uint8_t>(level);
    return given;
  }
  ObjHandle AddText(int level = 0) {
    ObjHandle item = NewTextItem(nullptr, 'c');
    AppendProp(item, root_);
    ObjPtr(item)->level = static_cast<std::uint8_t>(level);
    return item;
  }

  test::TestRoot notebook_;
  ObjHandle root_ = notebook_.handle();
  Messages messages_;
  ScopedServices<UserServices> scope_{messages_};
};

TEST_F(ApplyTextCommandTest, NoTextItemSelectedShowsMessage831AndKeepsTheSelection) {
  ObjHandle given = AddGiven();
  AddText();
  Select(given, kSelWhole);
  EXPECT_EQ(ApplyTextCommandToItems(0x6001), 0);
  EXPECT_EQ(messages_.shown, std::vector<int>{kMsgTextCommandNeedsComments});
  ASSERT_EQ(SelectionCount(), 1);
  EXPECT_EQ(SelectedNode(0), given);
  EXPECT_FALSE(FocusedTextItem());
}

TEST_F(ApplyTextCommandTest, TheSelectedItemsAndTheTextItemsOfTheirSubtreesAreReached) {
  ObjHandle heading = AddGiven(0);
  AddText(1);
  AddText(1);
  AddGiven(0);
  AddText(0);  // outside the selected subtree
  ObjHandle alone = AddText(0);
  Select(heading, kSelWhole);
  ToggleSelect(alone, kSelWhole);
  EXPECT_EQ(ApplyTextCommandToItems(0x6001), 3);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(SelectionCount(), 2);
  EXPECT_FALSE(FocusedTextItem());
}

}  // namespace
}  // namespace calvora
