#include "shell/startup/clipboard_install.h"

#include "ports/metafiles/pict_port.h"
#include "shell/clipboard/clipboard_display.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/clipboard/notebook_clipboard.h"
#include "shell/clipboard/text_clipboard.h"

namespace calvora {
namespace {

WinUfo* UfoFromRecording(const std::vector<std::uint8_t>& emf) {
  auto* picture = new WinUfo();
  picture->setMetafile(emf);
  return picture;
}

}  // namespace

void InstallClipboard() {
  SetPictUfoMaker(UfoFromRecording);
  SetClipboardDisplay(&TypesetClipboardHost());
  EncodingHooks().writePart = EncodingOfPart;
  EncodingHooks().linearTextOf = LinearTextOfEncoding;
}

}  // namespace calvora
