#include "platform/dialog_host/list_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/surfaces/bitmap.h"
#include "platform/dialog_host/message_box_qt.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

namespace calvora::platform {
namespace {

constexpr DialogHandle kDialog = 0x4d00;

// Fills each entry in a colour of its own (red when selected) and keeps what it was given.
struct Painter : ListControlClient {
  struct Seen {
    int index;
    Zone rect;
    bool selected;
    bool disabled;
  };
  std::vector<Seen> seen;
  int height = 18;
  void drawItem(const ListItemPaint& item) override {
    seen.push_back({item.index, item.rect, item.selected, item.disabled});
    Rgba c = item.selected ? Rgba{255, 0, 0, 255}
                           : Rgba{0, static_cast<std::uint8_t>(40 * item.index), 255, 255};
    item.surface->fillRect(item.rect, c);
  }
  int itemHeight() override { return height; }
};

struct Notes {
  std::vector<std::pair<int, int>> got;  // item id, code
  static void Take(void* self, int itemId, int code) {
    static_cast<Notes*>(self)->got.push_back({itemId, code});
  }
};

struct ListControlTest : ::testing::Test {
  std::unique_ptr<ListControl> list = std::make_unique<ListControl>(kDialog, 901, 160, 100);
  Painter painter;
  Notes notes;
  void SetUp() override {
    list->setClient(&painter);
    list->setNotify(&Notes::Take, &notes);
    for (int i = 0; i < 4; ++i) list->insertEmpty(i);
  }
  std::unique_ptr<Bitmap> Grab() {
    std::string path = ::testing::TempDir() + "list_control.png";
    EXPECT_TRUE(list->grabToPng(path));
    return Bitmap::loadPng(path);
  }
};

TEST_F(ListControlTest, EachShownEntryIsDrawnByTheClientInItsRectangle) {
  list->setCurrentSelection(2);
  auto image = Grab();
  ASSERT_TRUE(image);
  ASSERT_GE(painter.seen.size(), 4u);
  for (const Painter::Seen& s : painter.seen) {
    EXPECT_EQ(s.rect.top, s.index * 18);
    EXPECT_EQ(s.rect.bottom - s.rect.top, 18);
    EXPECT_EQ(s.rect.left, 0);
    EXPECT_EQ(s.rect.right, list->clientWidth());
    EXPECT_EQ(s.selected, s.index == 2);
    EXPECT_FALSE(s.disabled);
  }
  // What the client drew is what the control shows (inside the control's border).
  int border = (image->width() - list->clientWidth()) / 2;
  EXPECT_EQ(image->pixel(border + 5, border + 2 * 18 + 9), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(image->pixel(border + 5, border + 1 * 18 + 9), (Rgba{0, 40, 255, 255}));
}

TEST_F(ListControlTest, ADisabledControlDrawsItsEntriesDisabled) {
  list->setEnabled(false);
  Grab();
  ASSERT_FALSE(painter.seen.empty());
  for (const Painter::Seen& s : painter.seen) EXPECT_TRUE(s.disabled);
}

TEST_F(ListControlTest, SelectionByTheProgramReportsNothingAndMinusOneClearsIt) {
  EXPECT_EQ(list->currentSelection(), -1);
  list->setCurrentSelection(3);
  EXPECT_EQ(list->currentSelection(), 3);
  list->setCurrentSelection(-1);
  EXPECT_EQ(list->currentSelection(), -1);
  list->setCurrentSelection(9);  // past the end: nothing
  EXPECT_EQ(list->currentSelection(), -1);
  EXPECT_TRUE(notes.got.empty());
}

TEST_F(ListControlTest, ClicksReportASelectionChangeAndADoubleClick) {
  list->clickEntry(1, false);
  EXPECT_EQ(list->currentSelection(), 1);
  list->clickEntry(1, true);
  std::vector<std::pair<int, int>> want{{901, kListSelChange}, {901, kListDoubleClick}};
  EXPECT_EQ(notes.got, want);
}

TEST_F(ListControlTest, EntriesFollowTheClientsHeightAndTheContentCanBeReset) {
  painter.height = 25;
  list->itemHeightChanged();
  Grab();
  ASSERT_FALSE(painter.seen.empty());
  EXPECT_EQ(painter.seen.back().rect.bottom - painter.seen.back().rect.top, 25);
  list->resetContent();
  EXPECT_EQ(list->count(), 0);
  list->insertEmpty(7);  // out of range: at the end
  list->insertEmpty(0);
  EXPECT_EQ(list->count(), 2);
}

TEST_F(ListControlTest, ControlsAreFoundByTheirDialogItemUntilDestroyed) {
  EXPECT_EQ(FindListControl(kDialog, 901), list.get());
  EXPECT_EQ(FindListControl(kDialog, 902), nullptr);
  EXPECT_EQ(FindListControl(kDialog + 1, 901), nullptr);
  list.reset();
  EXPECT_EQ(FindListControl(kDialog, 901), nullptr);
}

TEST_F(ListControlTest, AClickOfTheWindowSystemSelectsAndReports) {
  auto* dialog = new QWidget;
  ListControl inDialog(HandleOfWidget(dialog), 5, 120, 100);
  inDialog.setClient(&painter);
  inDialog.setNotify(&Notes::Take, &notes);
  for (int i = 0; i < 3; ++i) inDialog.insertEmpty(i);
  auto* area = dialog->findChild<QAbstractScrollArea*>();
  ASSERT_NE(area, nullptr);
  QWidget* viewport = area->viewport();
  QPointF at(10, 18 + 9);  // inside entry 1
  QMouseEvent down(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &up);
  EXPECT_EQ(inDialog.currentSelection(), 1);
  ASSERT_FALSE(notes.got.empty());
  EXPECT_EQ(notes.got.front(), (std::pair<int, int>{5, kListSelChange}));
  delete dialog;
}

TEST(ListControlInADialog, LivesInTheDialogsWindowAndSurvivesItsDeletion) {
  auto* dialog = new QWidget;
  DialogHandle handle = HandleOfWidget(dialog);
  ListControl list(handle, 3, 100, 80);
  list.insertEmpty(0);
  EXPECT_EQ(FindListControl(handle, 3), &list);
  EXPECT_EQ(list.count(), 1);
  delete dialog;  // the control's window goes with its dialog
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.currentSelection(), -1);
  list.setCurrentSelection(0);
  list.invalidate();
  EXPECT_FALSE(list.grabToPng(::testing::TempDir() + "gone.png"));
}

}  // namespace
}  // namespace calvora::platform
