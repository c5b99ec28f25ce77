// notebook_check FILE [OUT]: reads a notebook file as Open does, with no window; prints its
// tree in the prefix notation of the tests' tree builder, and writes the notebook back to OUT
// (or to standard output, the tree then going to standard error). A file that cannot be read prints the text
// of its message and exits with status 1.
#include <cstdio>
#include <memory>
#include <string>

#include "core/knowledge/decl_questions.h"
#include "core/user_services.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/forwarding_core_services.h"
#include "core/text/resstrings.h"
#include "core/services.h"
#include "editing/editing_services.h"
#include "editing/encode_rewrites.h"
#include "graphs/file/graph_records.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_file.h"
#include "notebook/file/notebook_writer.h"
#include "core/io/string_stream.h"
#include "notebook/notebook.h"
#include "notebook/notebook_editing_services.h"
#include "platform/system/codepage.h"
#include "platform/windows/test_application.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// Errors have no message box here: the tool prints them itself.
class QuietCoreServices : public ForwardingCoreServices {
 public:
  QuietCoreServices() : ForwardingCoreServices(NotebookCoreServices()) {}
  void ShowErrorWithNoFrame(int) override {}
  void InternalCheckFailed(const char*, const char*, unsigned) override {}
};

// A new graph names the built-in pi for its default animation: the name is taken. No other
// dialog is shown.
class AcceptingUser : public UserServices {
 public:
  int RunDialog(int dialogId, DialogArgs&) override { return dialogId == kDlgPredefinedName ? 1 : -1; }
};

int Fail(int message) {
  std::fprintf(stderr, "%s\n", platform::AnsiToUtf8(GetResString(message)).c_str());
  return 1;
}

int Check(const std::string& in, const char* out) {
  QuietCoreServices core;
  ScopedServices<CoreServices> scopedCore(core);
  AcceptingUser user;
  ScopedServices<UserServices> scopedUser(user);
  ScopedServices<EditingServices> scopedEditing(NotebookEditingServices());
  InstallEncodeRewrites();
  InstallGraphRecords();
  EditingKeySink keys;
  ReadReport report;
  std::unique_ptr<Notebook> notebook;
  const int error = RunGuarded([&] { notebook = OpenNotebookFile(in, keys, ReadOptions{}, report); });
  if (error != 0 || !notebook) return Fail(error != 0 ? error : kMsgNotebookDataError);
  for (int note : report.notes)
    std::fprintf(stderr, "note %d: %s\n", note, platform::AnsiToUtf8(GetResString(note)).c_str());
  // The tree goes to standard output when the notebook goes to a file, else to standard error.
  std::fprintf(out != nullptr ? stdout : stderr, "%s\n", test::TreeText(notebook->root).c_str());
  int written = 0;
  if (out != nullptr) {
    written = RunGuarded([&] { SaveNotebookFile(*notebook, out, &report.placement); });
  } else {
    std::string text;
    written = RunGuarded([&] {
      oOStringStream stream;
      WriteNotebook(stream, &report.placement, *notebook);
      text = stream.take();
    });
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  if (written != 0) return Fail(written);
  return 0;
}

}  // namespace
}  // namespace calvora

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: notebook_check FILE [OUT]\n");
    return 2;
  }
  calvora::platform::EnsureTestApplication(argc, argv);
  return calvora::Check(argv[1], argc == 3 ? argv[2] : nullptr);
}
