// Pictures of expressions: the expression drawn into a recorded metafile that also carries
// its baseline and its display-object encoding in comment records.
#include <cstring>
#include <memory>

#include "core/errors.h"
#include "ports/metafiles/emf_records.h"
#include "ports/metafiles/pict_port.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"
#include "message_numbers.h"

namespace calvora {
namespace {

constexpr char kEncodingMark[] = "]|Expr|[";
constexpr std::size_t kEncodingMarkLength = 8;

// Picture baseline to bottom, less a quarter of the font size.
int DescentOf(const ExprLayoutBox& box) {
  return (box.bottom - box.top) - box.baseline - box.fontSize / 4;
}

void WriteWordDescriptor(oPictPort& port, int descent) {
  std::uint8_t data[12] = {'W', 'o', 'r', 'd', 'D', 'e', 's', 'c', 0, 0, 0, 0};
  const auto d = static_cast<std::uint16_t>(static_cast<std::int16_t>(descent));
  data[10] = static_cast<std::uint8_t>(d);
  data[11] = static_cast<std::uint8_t>(d >> 8);
  port.gdiComment(sizeof data, data);
}

void WriteEncodingComment(oPictPort& port, eExpr* tree, const EditorColours& colours) {
  std::string text;
  const int raised = RunGuarded([&] { text = GetClipboardDisplay().writeEncoding(tree, colours); });
  if (raised) RaiseError(raised);
  if (text.empty()) return;  // no display to write one: the picture shows the drawing only
  port.gdiComment(static_cast<std::uint32_t>(text.size() + 1), text.c_str());
}

}  // namespace

void RenderExprIntoUfo(WinUfo& picture, eExpr* tree, const EditorColours& colours) {
  ClipboardDisplay& display = GetClipboardDisplay();
  const int dpi = Clip().pictureDpi;
  ExprLayoutBox box;
  {
    std::unique_ptr<oMeasurePort> measure(NewMeasurePort((2 * dpi + 4) / 9, 0));
    if (measure) box = display.relayout(tree, *measure);
  }
  const Zone zone{box.left, box.top, box.right, box.bottom, 0, 0};
  const int descent = DescentOf(box);
  std::unique_ptr<oPictPort> port(NewPictPort(zone, 0x8000, 0, descent, dpi));
  if (!port) RaiseError(kMsgCrashText);
  port->setColors(&colours.table[5], &colours.table[0]);
  if (!colours.transparent) port->eraseZone(port->frame);
  display.drawPicture(tree, *port);
  WriteWordDescriptor(*port, descent);
  WriteEncodingComment(*port, tree, colours);
  picture.setMetafile(port->closeRecording());
}

WinUfo* NewUfoFromExpr(eExpr* tree, const EditorColours& colours) {
  auto picture = std::make_unique<WinUfo>();
  Clip().pictureDpi = 600;
  // A raise frees the half-made picture on its way out: nothing else would.
  RenderExprIntoUfo(*picture, tree, colours);
  return picture.release();
}

eExpr* FindEncodingComment(const std::vector<std::uint8_t>& emf) {
  ClipboardDisplay& display = GetClipboardDisplay();
  for (const EmfRecord& r : WalkEmfRecords(emf)) {
    if (r.type != kEmrGdiComment || r.size < 12) continue;
    const std::uint32_t count = EmfU32(emf, r.offset + 8);
    if (count < 10 || count > r.size - 12) continue;
    const std::uint8_t* data = emf.data() + r.offset + 12;
    if (std::memcmp(data, kEncodingMark, kEncodingMarkLength) != 0) continue;
    if (eExpr* tree = display.readEncoding(data, count)) return tree;
  }
  return nullptr;
}

}  // namespace calvora
