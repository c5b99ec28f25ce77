// libFuzzer target of the notebook reader: every input is read as Open reads a file of its
// bytes (typed text replayed through the key entry); what reads is written as a save writes
// it, read back and written a second time, and the second text must equal the first (where
// lines are broken aside): a save never changes what the notebook means. Any input must give
// a notebook or a raised message, never a crash, a hang or a leak.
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
#include "notebook/file/notebook_file.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/text_writer.h"
#include "notebook/notebook.h"
#include "notebook/notebook_editing_services.h"
#include "platform/windows/test_application.h"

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
  RunGuarded([&] { nb = ReadNotebookFileBytes(text, keys, ReadOptions{}, report); });
  if (!nb) return 0;
  // Written as a save writes it: the bytes of the file, with the window line of the view
  // the read made; the program's save then reads that back and writes it again.
  std::string written;
  if (RunGuarded([&] { written = SavedNotebookText(*nb, &report.placement); }) != 0)
    __builtin_trap();  // whatever opens also saves
  nb.reset();
  EditingKeySink againKeys;
  ReadReport again;
  std::unique_ptr<Notebook> back;
  if (RunGuarded([&] { back = ReadNotebookFileBytes(written, againKeys, ReadOptions{}, again); }) != 0 || !back)
    __builtin_trap();  // a written notebook must read back
  std::string second;
  RunGuarded([&] { second = SavedNotebookText(*back, &report.placement); });
  if (WithoutLineBreaks(second) != WithoutLineBreaks(written)) {
    // Replaying a finding with NOTEBOOK_FUZZ_DUMP set shows both texts.
    if (std::getenv("NOTEBOOK_FUZZ_DUMP")) std::fprintf(stderr, "%s\n----\n%s\n", written.c_str(), second.c_str());
    __builtin_trap();  // and write back the same text
  }
  return 0;
}
