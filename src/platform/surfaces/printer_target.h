// A printer to draw on: documents and pages, and the surface of the page being printed.
#pragma once
#include <memory>
#include <string>

#include "platform/surfaces/surface.h"

namespace calvora::platform {

class PrinterTarget {
 public:
  // The session's printer (the one chosen, else the default), or a PDF file when a path is
  // given, with the paper and margins set up and the number of copies.
  explicit PrinterTarget(const std::string& pdfPath = std::string(), int copies = 1);
  ~PrinterTarget();
  PrinterTarget(const PrinterTarget&) = delete;
  PrinterTarget& operator=(const PrinterTarget&) = delete;

  // Results follow the spooler convention: above 0 success, -1 error, -2 aborted.
  int startDoc(const std::string& documentName);  // begins the painter
  int startPage();  // the first page is begun by startDoc
  int endPage();
  int endDoc();     // ends the painter
  int abortDoc();
  // The page's surface while a document is open (shared with the painter pool), else null.
  Surface* surface();
  void releaseSurface(Surface* surface);
  // Resolution in dots per inch, the printable size and the sheet in device pixels.
  int resolution() const;
  int pageWidth() const;
  int pageHeight() const;
  int paperWidth() const;
  int paperHeight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace calvora::platform
