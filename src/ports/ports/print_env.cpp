#include "ports/ports/print_env.h"

#include "core/errors.h"
#include "ports/ports/dc_pool.h"
#include "message_numbers.h"

namespace calvora {

namespace {

PrinterDevice* g_printer = nullptr;
bool g_printEnvExists = false;

// Runs a call on the first pooled printer device; 0 when none is pooled.
template <class F>
int OnPrinter(F&& call) {
  DcScope scope = DcScope::FirstOfKind(kPortPrinter);
  if (!scope.valid() || !g_printer) return 0;
  return call(*g_printer);
}

}  // namespace

void SetPrinterDevice(PrinterDevice* printer) { g_printer = printer; }
PrinterDevice* CurrentPrinterDevice() { return g_printer; }

int CheckSpoolerResult(int result) {
  if (result > 0) return result;
  switch (result) {
    case -2: return result;
    case -3: RaiseError(kMsgUserCancelled);
    case -4: RaiseError(kMsgSpoolDisk);
    case -5: RaiseError(kMsgPrintMemory);
    default: RaiseError(kMsgPrinterError);
  }
}

namespace PrintEnv {

bool Exists() { return g_printEnvExists; }
void SetExists(bool exists) { g_printEnvExists = exists; }

int deviceCaps(int index) { return OnPrinter([&](PrinterDevice& p) { return p.deviceCaps(index); }); }
int abortDoc() { return OnPrinter([](PrinterDevice& p) { return p.abortDoc(); }); }
int startDoc(const char* name) {
  return CheckSpoolerResult(OnPrinter([&](PrinterDevice& p) { return p.startDoc(name); }));
}
int endDoc() { return CheckSpoolerResult(OnPrinter([](PrinterDevice& p) { return p.endDoc(); })); }
int startPage() {
  return CheckSpoolerResult(OnPrinter([](PrinterDevice& p) { return p.startPage(); }));
}
int endPage() { return CheckSpoolerResult(OnPrinter([](PrinterDevice& p) { return p.endPage(); })); }

}  // namespace PrintEnv

}  // namespace calvora
