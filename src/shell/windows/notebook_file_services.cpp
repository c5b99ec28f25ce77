#include "shell/windows/notebook_file_services.h"

#include "core/text/resstrings.h"
#include "dialogs/dialogs/notebook_info_dialog.h"
#include "notebook/views/notebook_files.h"
#include "platform/windows/key_event.h"
#include "core/app_flags.h"
#include "platform/dialog_host/message_box.h"
#include "shell/errors/error_env.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"

namespace calvora {

bool AskNotebookYesNo(int message) {
  const char* text = GetResString(message);
  const char* caption = GetResString(kMsgNoteCaption);
  return ShowMessageBox(text ? text : "", caption ? caption : "",
                        platform::kMbTaskModal | platform::kMbYesNo | platform::kMbIconQuestion) ==
         platform::kIdYes;
}


}  // namespace calvora
