// The information pages of the Help and Examples menus: fixed texts from the dialog
// resource, pictures painted at dialog-unit points, and their buttons. One procedure serves
// them all; a page's own buttons come in through its command handler.
#pragma once
#include <functional>
#include <span>

#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_proc.h"

namespace calvora {

struct PagePicture {
  int bitmap = 0;
  int x = 0, y = 0;  // dialog units
  int flags = kBitmapFramed;
};

struct HelpPage {
  int id = 0;
  std::span<const PagePicture> pictures;
  // Whether "취소" and Escape end the page with 0; otherwise Escape does nothing and only
  // the page's buttons end it.
  bool cancels = true;
  // Clicks on the page inside these rectangles act as commands of their ids.
  std::span<const LabelRect> labels;
};

// A page's own command: true when it took the id (it may set the result with SetPageResult).
using PageCommand = std::function<bool(int id)>;

class HelpPageProc : public DialogProc {
 public:
  HelpPageProc(const HelpPage& page, PageCommand command = {}, std::function<void()> fill = {})
      : DialogProc(page.id), page_(page), command_(std::move(command)), fill_(std::move(fill)) {}

 protected:
  void fillControls() override;
  bool ownCommand(int id, int code, std::intptr_t control) override;
  void paintPictures(platform::Surface& surface) override;
  std::span<const LabelRect> labelRects() const override { return page_.labels; }

 private:
  HelpPage page_;
  PageCommand command_;
  std::function<void()> fill_;
};

// Runs the page modally: 1 OK (or the page's own positive result), 0 cancelled, -1 when the
// page cannot be made.
// `fill` sets texts of the page when it opens.
int RunHelpPage(const HelpPage& page, PageCommand command = {}, std::function<void()> fill = {});
void SetPageResult(int result);

}  // namespace calvora
