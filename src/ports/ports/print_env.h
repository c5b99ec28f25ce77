// Print-job calls on the pooled printer device, and the spooler results they turn into
// messages.
#pragma once

namespace calvora {

namespace platform {
class Surface;
}

// The printer behind the printer-kind device (the printer port supplies it). Results follow
// the spooler convention: above 0 success, -1 error, -2 aborted by the program, -3 by the
// user, -4 out of disk, -5 out of memory.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  virtual platform::Surface* surface() = 0;  // null: nothing to draw on
  virtual void releaseSurface(platform::Surface* surface) = 0;
  virtual int startDoc(const char* documentName) = 0;
  virtual int endDoc() = 0;
  virtual int startPage() = 0;
  virtual int endPage() = 0;
  virtual int abortDoc() = 0;
  virtual int deviceCaps(int index) = 0;
};
// The printer that printer-kind devices draw on (null: none).
void SetPrinterDevice(PrinterDevice* printer);
PrinterDevice* CurrentPrinterDevice();

// Raises the message of a failed spooler result (SP_APPABORT raises nothing); returns the
// result.
int CheckSpoolerResult(int result);

namespace PrintEnv {
// True while a printer-kind device is pooled.
bool Exists();
void SetExists(bool exists);
// Each runs on the first pooled printer device; 0 when there is none.
int deviceCaps(int index);
int abortDoc();
// These pass their result through CheckSpoolerResult.
int startDoc(const char* documentName);
int endDoc();
int startPage();
int endPage();
}  // namespace PrintEnv

}  // namespace calvora
