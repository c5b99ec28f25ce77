// libFuzzer target of the notebook reader: every input is read as Open reads a file (typed
// text replayed through the key entry); what reads is written again, read back and written
// a second time, and the second text must equal the first (where lines are broken aside): a
// save never changes what the notebook means. Any input must give a notebook or a raised message, never a crash, a hang
// or a leak.
// Seed corpus: tests/data/notebooks/.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/errors.h"
#include "core/forwarding_core_services.h"
#include "core/services.h"
#include "editing/editing_services.h"
#include "editing/encode_rewrites.h"
#include "graphs/file/graph_records.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/notebook_writer.h"
#include "notebook/file/text_writer.h"
#include "notebook/notebook.h"
#include "notebook/notebook_editing_services.h"
#include "platform/test_application.h"

namespace {

using namespace calvora;

class QuietCore : public ForwardingCoreServices {
 public:
  QuietCore() : ForwardingCoreServices(NotebookCoreServices()) {}
  void ShowErrorWithNoFrame(int) override {}
  void InternalCheckFailed(const char*, const char*, unsigned) override {}
  // A new graph names the built-in pi for its default animation: the name is taken.
  int AskPredefinedName(NameProposal&) override { return 1; }
};

QuietCore* gCore = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  platform::EnsureTestApplication(*argc, *argv);
  gCore = new QuietCore;
  SetCoreServices(gCore);
  SetEditingServices(&NotebookEditingServices());
  InstallEncodeRewrites();
  InstallGraphRecords();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  EditingKeySink keys;
  ReadReport report;
  std::unique_ptr<Notebook> nb;
  RunGuarded([&] { nb = ReadNotebookText(text, keys, ReadOptions{}, report); });
  if (nb) {
    std::string written;
    RunGuarded([&] { written = NotebookFileText(*nb); });
    nb.reset();
    ReadReport again;
    std::unique_ptr<Notebook> back;
    if (RunGuarded([&] { back = ReadNotebookText(written, keys, ReadOptions{}, again); }) != 0)
      __builtin_trap();  // a written notebook must read back
    std::string second;
    RunGuarded([&] { second = NotebookFileText(*back); });
    if (WithoutLineBreaks(second) != WithoutLineBreaks(written)) {
      // Replaying a finding with NOTEBOOK_FUZZ_DUMP set shows both texts.
      if (std::getenv("NOTEBOOK_FUZZ_DUMP")) std::fprintf(stderr, "%s\n----\n%s\n", written.c_str(), second.c_str());
      __builtin_trap();  // and write back the same text
    }
  }
  return 0;
}
