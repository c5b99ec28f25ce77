// Writes a notebook of 10,000 statements to notebook text and reads it back as Open does
// (the typed text replayed through the key entry), then writes the result again: the two
// texts must be the same. Prints the time of the write and of the read; the aim is under a
// second each. A second case reads 1,000,000 statements y=f(x) after f is declared a function, whose applications
// look their names up as they are typed: its read must stay linear (a few seconds).
// The typed text of statements is built directly where the reader knows it; with
// NB_BENCH_KEYS_ONLY set every key is replayed instead, for comparison. The largest memory
// the process held is printed at the end.
// No other program reads this format, so there is no peer to compare with.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include <sys/resource.h>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/forwarding_core_services.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/services.h"
#include "editing/editing_services.h"
#include "editing/encode_rewrites.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/notebook_writer.h"
#include "notebook/notebook.h"
#include "notebook/notebook_editing_services.h"
#include "platform/windows/test_application.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

int CountFrom(const char* variable, int fallback) {
  const char* v = std::getenv(variable);
  return v ? std::atoi(v) : fallback;
}

ObjHandle N(const char* name) { return MakeName(name); }
ObjHandle I(int v) { return MakeInteger(v); }

ObjHandle Statement(int k) {
  switch (k % 4) {
    case 0: return MakeEquation(N("y"), MakeSum(MakePower(N("x"), I(2)), MakeProduct(I(3), N("x"))));
    case 1: return MakeQuotient(MakeSum(N("a"), I(k)), MakeSqrt(MakeSum(N("b"), I(1))));
    case 2: return MakeEquation(N("z"), MakeDifference(MakeProduct(N("u"), N("v")), MakeReal(0.25)));
    default: return MakeEquation(N("w"), MakeAbs(MakeSum(N("t"), I(k))));
  }
}

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// The key replay alone, as the reader was before it built typed text directly.
class KeysOnlySink : public EditingKeySink {
 public:
  bool TypeText(std::string_view) override { return false; }
};

class QuietCore : public ForwardingCoreServices {
 public:
  QuietCore() : ForwardingCoreServices(NotebookCoreServices()) {}
  void InternalCheckFailed(const char*, const char*, unsigned) override {}
};

}  // namespace

// The items of a notebook text, from its first statement or declaration on (the settings
// before them are the writer's own).
std::string Items(const std::string& text) {
  const std::size_t at = std::min(text.find("~A("), text.find("~V?"));
  return at == std::string::npos ? text : text.substr(at);
}

// Reads the notebook text of `count` statements and writes it again; false on a failed check.
bool ReadCase(const char* name, int count, const std::string& text, double writeSeconds,
              int extraItems) {
  const auto t1 = Clock::now();
  const std::clock_t cpu1 = std::clock();
  EditingKeySink direct;
  KeysOnlySink keysOnly;
  KeySink& keys = std::getenv("NB_BENCH_KEYS_ONLY") ? static_cast<KeySink&>(keysOnly) : direct;
  ReadReport report;
  std::unique_ptr<Notebook> back;
  const int error = RunGuarded([&] { back = ReadNotebookText(text, keys, ReadOptions{}, report); });
  const auto t2 = Clock::now();
  const double cpuSeconds = static_cast<double>(std::clock() - cpu1) / CLOCKS_PER_SEC;
  if (error != 0 || !back) {
    std::printf("%s: read failed with message %d\n", name, error);
    return false;
  }
  const int items = ChildCount(back->root) - FirstProp(back->root) - extraItems;
  const std::string again = NotebookFileText(*back);
  std::printf("%s: %d statements, %zu bytes\n", name, count, text.size());
  if (writeSeconds >= 0) std::printf("  write %.3f s\n", writeSeconds);
  std::printf("  read %.3f s\n", Seconds(t1, t2));
  // On a shared machine the processor time varies less than the clock's.
  std::printf("  read processor time %.3f s\n", cpuSeconds);
  std::printf("  of the read, building the knowledge took %.3f s\n", report.knowledgeSeconds);
  // Per 10,000 statements, so that the cases and sizes compare: a linear read keeps it.
  std::printf("  read per 10,000 statements %.3f s\n", Seconds(t1, t2) * 10000.0 / count);
  if (std::getenv("NB_BENCH_DUMP")) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fwrite(again.data(), 1, again.size(), stderr);
  }
  if (items != count || Items(again) != Items(text)) {
    std::printf("  check failed: %d statements read back, texts %s\n", items,
                Items(again) == Items(text) ? "equal" : "differ");
    return false;
  }
  std::printf("  check: every statement read back, and writes the same text again\n");
  return true;
}

bool PlainCase(int count) {
  Notebook nb;
  for (int k = 0; k < count; ++k) AppendProp(NewProp(Statement(k)), nb.root);
  const auto t0 = Clock::now();
  const std::string text = NotebookFileText(nb);
  return ReadCase("plain statements", count, text, Seconds(t0, Clock::now()), 0);
}

// f declared a function, then y=f(x) again and again: each '(' after f looks f up.
bool ApplicationCase(int count) {
  std::string text = "~v360 200\n~w143 5 289 549 0 0 0 0 ~V?f0 (f)~p0\n0 ";
  for (int k = 0; k < count; ++k) text += "~A(y=f(x))~p0\n0 ";
  text += "~e\n";
  return ReadCase("function applications", count, text, -1, 1);
}

int main(int argc, char** argv) {
  platform::EnsureTestApplication(argc, argv);
  QuietCore core;
  ScopedServices<CoreServices> scopedCore(core);
  ScopedServices<EditingServices> scopedEditing(NotebookEditingServices());
  InstallEncodeRewrites();
  std::printf("aim: plain under 1 s each way; applications a few seconds\n");
  std::printf("typed text %s\n", std::getenv("NB_BENCH_KEYS_ONLY") ? "replayed key by key" : "built directly");
  const bool plain = PlainCase(CountFrom("NB_BENCH_N", 10000));
  const bool applied = ApplicationCase(CountFrom("NB_BENCH_APPLY_N", 1000000));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("largest memory held %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return plain && applied ? 0 : 1;
}
