#include "dialogs/framework/dialog_bitmap_loader.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/framework/dialog_bitmap.h"
#include "ports/writers/xpm_image.h"
#include "resource_tables.h"

namespace calvora {

const platform::Bitmap* LoadDialogBitmap(int bitmapId) {
  // A picture that does not read is remembered as missing, so it is not parsed again.
  static std::map<int, std::unique_ptr<platform::Bitmap>> pictures;
  auto [it, fresh] = pictures.try_emplace(bitmapId);
  if (fresh) {
    const std::string name = "bitmaps/" + std::to_string(bitmapId) + ".xpm";
    if (const resources::EmbeddedFile* file = resources::FindEmbedded(name.c_str()))
      it->second = ParseXpm(std::string_view(file->data, file->size));
  }
  return it->second.get();
}

void InstallDialogBitmapLoader() { SetDialogBitmapLoader(LoadDialogBitmap); }

}  // namespace calvora
