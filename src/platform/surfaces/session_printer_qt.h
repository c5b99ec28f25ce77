// The session's printer as a Qt object (platform files only).
#pragma once
#include <QPrinter>

namespace calvora::platform {

// The one printer; its page layout is the one set up, whatever output it was last given.
QPrinter& SessionPrinter();
// Points the printer at a PDF file, or at the chosen printer for an empty path, keeping the
// page set-up.
void UseSessionOutput(const QString& pdfPath);
// Keeps the printer's page layout as the session's (after a dialog changed it).
void KeepSessionPageLayout();

}  // namespace calvora::platform
