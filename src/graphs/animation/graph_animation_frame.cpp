// Showing one frame of the running animation: its image copied, or its items drawn with the
// animated variable's value.
#include "graphs/animation/graph_animation_frame.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "core/knowledge/theory.h"
#include "core/user_abort.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "notebook/notebook.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

constexpr Rgba kBuildingGrey{191, 191, 191, 255};
constexpr Rgba kIconInk{64, 64, 64, 255};
constexpr int kStatusIcon = 17088;

int Pad(const oGraphPort& port) { return std::max(1, port.roundScale); }

int Ascent(oGraphPort& port, const std::string& text, int font) {
  Zone z;
  port.stringSize(text, font, &z);
  return z.extra;
}

// The value label at the top right, the frame number at the top left, and the border, as
// the notebook's animation options ask.
void DrawFrameLabels(oGraphPort& port, int i) {
  AnimationState& a = Animation();
  Notebook* nb = FindNotebook(a.running);
  if (!nb) return;
  const Zone& f = a.frame;
  int font = Ports().defaultFont;
  int inset = 2 * Pad(port);
  if (nb->settings.animShowValue) {
    char text[64];
    std::snprintf(text, sizeof text, "%#1.*g", a.digits, a.value);
    port.drawString(text, font, f.right - inset - port.stringWidth(text, font),
                    f.top + Ascent(port, text, font));
  }
  if (nb->settings.animShowFrames) {
    char text[16];
    std::snprintf(text, sizeof text, "%hd", static_cast<short>(i + 1));
    port.drawString(text, font, f.left + inset, f.top + Ascent(port, text, font));
  }
  if (nb->settings.animShowBounds) port.frameZone(f, Pad(port), kOpaqueBlack, 0, 1);
}

// The plot items of the running graph drawn afresh (its samples dropped first), with
// invalidations dropped while the frame's statements are evaluated; then the labels.
void DrawFrameContent(oGraphPort& port, int i) {
  ObjHandle graph = Animation().running;
  RenderingGraphScope rendering;
  ResetGraphSamples(graph);
  DrawGraphItems(MakeGraphDrawContext(port), graph);
  DrawFrameLabels(port, i);
}

// The box that tells the user a frame is being built: an icon at the frame's bottom left and
// the two lines beside it.
void DrawStatusBox(oGraphPort& view, int line1, int line2) {
  const Zone& f = Animation().frame;
  int pad = Pad(view);
  int margin = 2 * pad;
  int font = Ports().defaultFont;
  std::string s1 = GetResString(line1), s2 = GetResString(line2);
  Zone icon{f.left + margin, f.bottom - margin - 16 * pad, f.left + margin + 16 * pad,
            f.bottom - margin, 0, 0};
  Zone size;
  view.stringSize(s1, font, &size);
  int lineHeight = std::max(1, size.bottom - size.top);
  int width = std::max(view.stringWidth(s1, font), view.stringWidth(s2, font));
  Zone text{icon.right + margin, f.bottom - margin - 2 * lineHeight, icon.right + margin + width,
            f.bottom - margin, 0, 0};
  Zone saved = view.clip;
  view.clipToZone(&f);
  view.drawImage(kStatusIcon, icon, kIconInk, kOpaqueWhite, 0);
  Zone erase = text;
  InsetZone(erase, -pad, -pad);
  view.eraseZone(erase);
  int ascent = size.extra;
  view.drawString(s1, font, text.left, text.top + ascent);
  view.drawString(s2, font, text.left, text.top + lineHeight + ascent);
  view.clipToZone(&saved);
}

// Draws the frame into its image; a slow graph whose frame is wholly visible is drawn on
// the view so that the user sees it grow, and the view's pixels are then kept.
void RenderFrame(oPixMap& image, oGraphPort* view, int i) {
  const Zone& f = Animation().frame;
  bool quick = GraphFlags(Animation().running) & kGraphQuickToRender;
  if (view && !quick &&
      view->isAreaVisible(f.left, f.top, f.right - f.left, f.bottom - f.top)) {
    Zone saved = view->clip;
    view->clipToZone(&f);
    DrawFrameContent(*view, i);
    view->clipToZone(&saved);
    view->savePix(f.left, f.top, &image);
    return;
  }
  image.eraseZone(f);
  DrawFrameContent(image, i);
  if (view) view->restorePix(f.left, f.top, &image);
}

// The last frame built that the budget could not keep: shown, handed to a writer, and let go
// when the next such frame is built or the frame it holds is asked for no more.
struct TransientFrame {
  std::unique_ptr<oPixMap> image;
  int index = -1;
};
TransientFrame gTransient;

std::int64_t KeptFrameCount() {
  std::int64_t kept = 0;
  for (const std::unique_ptr<oPixMap>& f : Animation().frames)
    if (f && !f->hasNoBitmap()) ++kept;
  return kept;
}

void NoMemoryForFrame(oGraphPort* view) {
  if (view)
    DrawGraphErrorBox(MakeGraphDrawContext(*view), GraphFrameZone(Animation().running),
                      kMsgOutOfMemory);
}

// Frame i is built: a discarded bitmap is made again, a missing image is made.
void BuildFrame(int i, oGraphPort* view) {
  AnimationState& a = Animation();
  std::unique_ptr<oPixMap>* slot =
      i < static_cast<int>(a.frames.size()) ? &a.frames[static_cast<std::size_t>(i)] : nullptr;
  std::unique_ptr<oPixMap> image;
  int line1 = kMsgAnimationStarting, line2 = kMsgBuildingFrame;
  if (slot && *slot) {
    if (!(*slot)->allocateDeviceBitmap()) return NoMemoryForFrame(view);
    image = std::move(*slot);
    line1 = kMsgLowMemory;
    line2 = kMsgRebuildingFrame;
  } else {
    // An image larger than the whole budget is not asked for: the system would promise it.
    if (AnimationFrameBytes(a.frame) > kAnimationByteBudget) return NoMemoryForFrame(view);
    image.reset(TryNewPixMap(a.frame));
    if (!image) {
      ClearErrorFlag();
      return NoMemoryForFrame(view);
    }
  }
  if (view && (!(GraphFlags(a.running) & kGraphQuickToRender) || i <= 5))
    DrawStatusBox(*view, line1, line2);
  RenderFrame(*image, view, i);
  if (!slot) {
    CALVORA_INTERNAL_CHECK("PixListOFlow");
    return;
  }
  a.builtLastFrame = true;
  if (!*slot && KeptFrameCount() >= AnimationFramesKept(a.frame)) {
    gTransient = TransientFrame{std::move(image), i};
    return;
  }
  *slot = std::move(image);
}

}  // namespace

oPixMap* AnimationFrameImage(int i) {
  AnimationState& a = Animation();
  if (i >= 0 && i < static_cast<int>(a.frames.size()) && a.frames[static_cast<std::size_t>(i)])
    return a.frames[static_cast<std::size_t>(i)].get();
  return gTransient.index == i ? gTransient.image.get() : nullptr;
}

void ReleaseTransientFrame() { gTransient = TransientFrame{}; }

void ShowAnimationFrame(int i, oGraphPort* view) {
  AnimationState& a = Animation();
  ObjHandle g = a.running;
  if (!IsNode(g) || !IsGraph(g)) return;  // stopped while a frame was drawn
  a.builtLastFrame = false;
  a.value = i * a.range.step + a.range.start;
  int error = 0;
  {
    TheoryScope theory(g);
    a.variable = a.range.variable;
    error = RunGuarded([&] { SetAnimationValue(g, a.variable, a.value); });
  }
  RaiseIfError(error);
  PrepareGraph(g);
  if (i >= a.count) {
    if (view) {
      view->paintZone(a.frame, kBuildingGrey);
      view->frameZone(a.frame, 1, kOpaqueBlack, 0, 1);
    }
    return;
  }
  oPixMap* image = a.frames[static_cast<std::size_t>(i)].get();
  if (image && !image->hasNoBitmap()) {
    if (view) view->restorePix(a.frame.left, a.frame.top, image);
    for (int k = 0; k < 4; ++k) CheckUserAbort();
    return;
  }
  BuildFrame(i, view);
}

}  // namespace calvora
