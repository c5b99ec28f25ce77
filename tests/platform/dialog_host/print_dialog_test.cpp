#include "platform/dialog_host/print_dialog.h"

#include <gtest/gtest.h>

namespace calvora::platform {
namespace {

TEST(PrintDialog, AnAnswererStandsInForTheDialog) {
  PrintDialogRequest seen;
  SetPrintDialogAnswerer([&](const PrintDialogRequest& r) {
    seen = r;
    PrintDialogAnswer a;
    a.accepted = true;
    a.outputFile = "/tmp/x.pdf";
    return a;
  });
  PrintDialogRequest request;
  request.allowPageRange = false;
  request.copies = 3;
  PrintDialogAnswer answer = RunPrintDialog(request);
  SetPrintDialogAnswerer(nullptr);
  EXPECT_TRUE(answer.accepted);
  EXPECT_EQ(answer.outputFile, "/tmp/x.pdf");
  EXPECT_FALSE(seen.allowPageRange);
  EXPECT_EQ(seen.copies, 3);
}

TEST(PrintDialog, AbortDialogShowsThePageAndCancelsOnce) {
  int cancels = 0;
  AbortDialog dialog("doc", [&] { ++cancels; });
  EXPECT_TRUE(dialog.visible());
  EXPECT_TRUE(IsLiveWindow(dialog.handle()));
  EXPECT_EQ(dialog.documentText(), "doc");
  dialog.setPageNumber(12);
  EXPECT_EQ(dialog.pageText(), "12");
  dialog.clickCancel();
  dialog.clickCancel();
  dialog.pump();
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(dialog.visible());
}

}  // namespace
}  // namespace calvora::platform
