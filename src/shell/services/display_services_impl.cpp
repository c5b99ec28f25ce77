#include "shell/services/display_services_impl.h"

#include <memory>
#include <string>

#include "core/core_services.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "dialogs/framework/dialog_widget.h"
#include "display/display_services.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"
#include "display/views/expression_view.h"
#include "editing/textcmds/palette_label_fonts.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_display.h"
#include "platform/dialog_host/message_box.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"
#include "ports/writers/xpm_image.h"
#include "resource_tables.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/menu_buttons.h"
#include "shell/services/platform_utils.h"

namespace calvora {
namespace {

// The largest error-box picture, in pixels each way.
constexpr int kMaxBoxPicture = 2000;
constexpr int kBoxPictureMargin = 4;

class ShellDisplayServices final : public DisplayServices {
 public:
  // While a palette grid draws, its labels take the palette's own font sets.
  bool PaletteDrawing(PaletteFontSets* out) override { return PaletteDrawingFonts(out); }

  void MeasureMenuButton(MenuButton& button, oMeasurePort& port, int font) override {
    calvora::MeasureMenuButton(button, port, font);
  }
  void DrawMenuButton(MenuButton& button, oGraphPort& port, int font, int dx, int dy) override {
    calvora::DrawMenuButton(button, port, font, dx, dy);
  }
};

// The dialogs' and lesson steps' expression views draw the published expression centred in
// their port; the port's clip is put back as it was, whatever the drawing changed.
void DrawDialogExpression(oGraphPort& port, ObjHandle /*expr*/, const Zone& /*zone*/) {
  struct KeepClip {
    oGraphPort& port;
    Zone clip;
    ~KeepClip() { port.clipToZone(&clip); }
  } keep{port, port.clip};
  DrawCenteredExpr(port);
}

// At graphics shutdown the item pictures go with the pixmaps they are made of.
void DropPicturesAtShutdown() { ProcessItemState().Clear(); }

}  // namespace

bool PaintErrorExpression(ObjHandle expression, platform::BoxPicture& picture) {
  if (!expression || !IsNode(expression)) return false;
  UniqueTree copy(DupObj(expression));
  DisplaySettings settings = CurrentDisplaySettings();
  LayoutSize size;
  {
    DisplayContext measure(NotebookMeasurePort(), settings);
    size = SizeObjAt(measure, copy.get(), 0);
  }
  const int width = size.width + 2 * kBoxPictureMargin;
  const int height = size.height + 2 * kBoxPictureMargin;
  if (size.width <= 0 || size.height <= 0 || width > kMaxBoxPicture || height > kMaxBoxPicture)
    return false;
  std::unique_ptr<oPixMap> pixmap(TryNewPixMap(Zone{0, 0, width, height, 0, 0}));
  if (!pixmap || !pixmap->bitmap()) return false;
  pixmap->eraseZone(Zone{0, 0, width, height, 0, 0});
  {
    DisplayContext draw(*pixmap, settings);
    draw.cachePictures = false;
    SizeObjAt(draw, copy.get(), 0);
    const Zone& box = ObjPtr(copy.get())->box;
    OffsetObjBox(copy.get(), kBoxPictureMargin - box.left, kBoxPictureMargin - box.top);
    draw.update = Zone{0, 0, width, height, 0, 0};
    DrawObjHere(draw, copy.get());
  }
  const platform::Bitmap& bits = *pixmap->bitmap();
  picture.width = bits.width();
  picture.height = bits.height();
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgba c = bits.pixel(x, y);
      picture.pixels[static_cast<std::size_t>(y) * picture.width + x] =
          0xFF000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    }
  return true;
}

ImageResource LoadBitmapResource(int id) {
  ImageResource image;
  const std::string name = "bitmaps/" + std::to_string(id) + ".xpm";
  const resources::EmbeddedFile* file = resources::FindEmbedded(name.c_str());
  if (!file) return image;
  image.bitmap = ParseXpm(std::string_view(file->data, file->size));
  return image;
}

void InstallDisplayServices() {
  static ShellDisplayServices services;
  SetDisplayServices(&services);
  SetDialogExprDrawer(DrawDialogExpression);
  SetErrorBoxPainter(PaintErrorExpression);
  SetImageLoader(LoadBitmapResource);
  SetGraphicsShutdownHook(DropPicturesAtShutdown);
}

}  // namespace calvora
