#include "shell/clipboard/foreign_object_records.h"

#include "notebook/current_notebook.h"
#include "notebook/notebook_settings.h"
#include "core/io/stream.h"
#include "ports/metafiles/emf_records.h"
#include "ports/metafiles/wmf_player.h"

namespace calvora {
namespace {

WinUfo* SlotPicture(WinUfo** slot) {
  if (!slot) return nullptr;
  if (!*slot) *slot = new WinUfo();
  return *slot;
}

}  // namespace

bool ReadUfoEmfRecord(WinUfo** slot, const std::uint8_t* payload, std::size_t count) {
  if (!payload) return false;
  EnhMetafile emf(payload, payload + count);
  if (WalkEmfRecords(emf).empty()) return false;
  WinUfo* picture = SlotPicture(slot);
  if (!picture) return false;
  picture->setPictures(&emf, nullptr);  // the DIB stays
  return true;
}

bool ReadUfoMetafilePictRecord(WinUfo** slot, const std::uint8_t* payload, std::size_t count) {
  if (!payload || count < 12) return false;
  EnhMetafile emf = MetafilePictToEnhMetafile({payload, payload + count});
  if (emf.empty()) return false;
  WinUfo* picture = SlotPicture(slot);
  if (!picture) return false;
  picture->setPictures(&emf, nullptr);
  return true;
}

bool ReadUfoDibRecord(WinUfo** slot, const std::uint8_t* payload, std::size_t count) {
  if (!payload) return false;
  PackedDib dib(payload, payload + count);
  DibHeader h;
  if (!ReadDibHeader(dib, &h)) return false;
  WinUfo* picture = SlotPicture(slot);
  if (!picture) return false;
  PackedDib copy = CopyPackedDib(dib);
  picture->setPictures(nullptr, &copy);  // the metafile stays
  return true;
}

void WritePictureBlock(oOStream& stream, char tag, const std::vector<std::uint8_t>& bytes,
                       const char* separator) {
  const std::size_t words = (bytes.size() + 3) / 4;
  stream.writeString(separator);
  stream.writeChar(tag);
  stream.writeInt(static_cast<std::int32_t>(5 * words));
  stream.writeInt(static_cast<std::int32_t>(bytes.size()));
  stream.writeString(separator);
  for (std::size_t w = 0; w < words; ++w) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4 && 4 * w + k < bytes.size(); ++k)
      v |= static_cast<std::uint32_t>(bytes[4 * w + k]) << (8 * k);
    char digits[5];
    for (int d = 4; d >= 0; --d) {
      digits[d] = static_cast<char>('!' + v % 85);
      v /= 85;
    }
    stream.write(digits, 5);
    if ((w + 1) % 12 == 0) stream.writeString(separator);
  }
}

bool NotebookStoresMetafiles() {
  const NotebookSettings* s = Cur().curSettings;
  return s && (s->textImageFormats & 1);
}

void WriteUfoMetafileRecord(WinUfo& picture, oOStream& stream, const char* separator) {
  if (!NotebookStoresMetafiles() || picture.metafile().empty() || !picture.drawsFromMetafile()) return;
  WritePictureBlock(stream, 'E', picture.metafile(), separator ? separator : "");
}

}  // namespace calvora
