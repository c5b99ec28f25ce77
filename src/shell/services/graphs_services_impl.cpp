#include "shell/services/graphs_services_impl.h"

#include <functional>
#include <string>
#include <string_view>

#include "core/text/resstrings.h"
#include "calc/evaluator/range.h"
#include "core/core_services.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "graphs/drawing/graph_image.h"
#include "core/nodes/unique_tree.h"
#include "editing/clicks/track_button.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/keys/key_state.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/drawing/graph_item_handlers.h"
#include "graphs/graphs_services.h"
#include "graphs/tables/table_draw.h"
#include "graphs/tables/table_files_make.h"
#include "notebook/notebook.h"
#include "platform/windows/application.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/key_translate.h"
#include "shell/services/abort_poll.h"
#include "shell/services/platform_utils.h"
#include "shell/services/graphs_view_services.h"

namespace calvora {
namespace {

class ShellGraphsServices final : public GraphsViewServices {
 public:


  bool ClipboardText(std::string& text) override {
    std::string read;
    if (!GetClipboardText(&read) || read.empty()) return false;
    text = std::move(read);
    return true;
  }
  void PutClipboardText(std::string_view text) override {
    BeginClipboardWrite();
    calvora::PutClipboardText(text);
    EndClipboardWrite();
  }
  bool HasPictureClipboard() override { return true; }
  void CopyPicture(WinUfo* picture) override {
    BeginClipboardWrite();
    CopyUfoToClipboard(picture, kCopyPicture);
    EndClipboardWrite();
    DisposeUfo(picture);
  }
};

}  // namespace

void InstallGraphsServices() {
  static ShellGraphsServices services;
  SetGraphsServices(&services);
  InstallGridLineHandlers();
  InstallGraphItemHandlers();
  InstallTableItemHandlers();
  InstallGraphImageHandlers();
}

}  // namespace calvora
