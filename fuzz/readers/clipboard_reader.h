// A paste from another program: the bytes are cut into clipboard entries (a selector byte
// for the type, two bytes of length, then the entry's bytes), offered on a clipboard in
// memory, and the clipboard is probed and read as a picture the way Paste does.
#pragma once
#include <string>
#include <vector>

#include "fuzz/readers/picture_reader.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/clipboard_formats.h"
#include "shell/clipboard/clipboard.h"

namespace calvora::fuzz {

inline const std::vector<std::string>& PasteTypes() {
  static const std::vector<std::string> types{
      "image/x-emf", "image/emf", "image/png", "image/bmp", platform::kMimeText,
      "application/x-calvora-expression", "application/x-calvora-notebook",
      "application/postscript"};
  return types;
}

// Once per process: the picture readers' set-up, the registered formats and a clipboard
// in memory with the clipboard layer's data object.
inline platform::MemoryClipboard& PasteClipboard() {
  static platform::MemoryClipboard* memory = [] {
    PreparePictureReaders();
    for (const char* name :
         {"Calvora Zeziv Expression", "Native", "OwnerLink", "ObjectLink", "Embedded Object",
          "Embed Source", "Link Source", "Object Descriptor", "Link Source Descriptor",
          "FileName", "FileNameW", "Rich Text Format", "RichEdit Text and Objects",
          "Office Drawing Shape Format", "MathType EF", "Encapsulated Postscript", "ADOBE AI3"})
      platform::RegisterClipboardFormat(name);
    auto* m = new platform::MemoryClipboard;
    platform::SetClipboardBackend(m);
    return m;
  }();
  return *memory;
}

inline void ReadPasteBytes(const std::uint8_t* data, std::size_t size) {
  platform::MemoryClipboard& memory = PasteClipboard();
  std::vector<platform::ClipboardEntry> entries;
  for (std::size_t at = 0; at + 3 <= size;) {
    const std::string& type = PasteTypes()[data[at] % PasteTypes().size()];
    const std::size_t n = std::min<std::size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
    entries.push_back({type, TextOf(data + at + 3, n)});
    at += 3 + n;
  }
  memory.publish(entries, nullptr);
  ProbeClipboard();
  std::string text;
  GetClipboardText(&text);
  std::unique_ptr<WinUfo> pasted(NewUfoFromClipboard());
  UsePicture(pasted.get());
}

// An entry of the paste bytes.
inline Bytes PasteEntry(std::size_t typeIndex, const Bytes& bytes) {
  Bytes out{static_cast<std::uint8_t>(typeIndex), static_cast<std::uint8_t>(bytes.size()),
            static_cast<std::uint8_t>(bytes.size() >> 8)};
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

inline std::vector<Bytes> PasteSeeds() {
  using namespace picture_seeds;
  Bytes emf = RecordedPicture();
  if (emf.size() > 0xFFFF) emf.clear();
  Bytes both = PasteEntry(4, BytesOf("x^2+1"));
  const Bytes picture = PasteEntry(0, emf);
  both.insert(both.end(), picture.begin(), picture.end());
  return {PasteEntry(0, emf), PasteEntry(1, emf), PasteEntry(2, WindowsMetafile(true)),
          PasteEntry(3, PackedDibToBmpFile(Dib(24, 3, 2))), PasteEntry(5, BytesOf("]|Expr|[#b @x]|[")), both};
}

}  // namespace calvora::fuzz
