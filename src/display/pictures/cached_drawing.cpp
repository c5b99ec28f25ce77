#include "display/pictures/cached_drawing.h"

#include <exception>

#include "display/pictures/item_state.h"
#include "ports/ports/pixmap.h"

namespace calvora {

namespace {

bool Covers(const Zone& outer, const Zone& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

CachedDrawing::CachedDrawing(DisplayContext& ctx, ObjHandle node, const Zone& zone)
    : ctx_(ctx),
      cache_(ItemStateOf(ctx).pictures),
      node_(node),
      zone_(zone),
      raisesAtStart_(std::uncaught_exceptions()) {
  if (!ctx.cachePictures || !ctx.canDraw() || cache_.drawing || ctx.forOutput)
    return;
  if (CopyCachedPicture()) {
    needed_ = false;
    return;
  }
  StartPicture();
}

// A picture that covers the visible part (the zone meeting the update zone) is copied; one
// that does not is dropped.
bool CachedDrawing::CopyCachedPicture() {
  oPixMap* picture = cache_.Find(node_);
  if (!picture) return false;
  Zone frame = picture->frame;
  OffsetZone(frame, zone_.left, zone_.top);
  Zone visible;
  if (IntersectZones(zone_, ctx_.update, visible) && Covers(frame, visible)) {
    ctx_.drawPort().restorePix(frame.left, frame.top, picture);
    return true;
  }
  cache_.Forget(node_);
  return false;
}

// The visible part becomes the zone meeting the port's clip; the picture of it takes the
// port's colours and becomes the draw port, erased and clipped to that part.
void CachedDrawing::StartPicture() {
  oGraphPort& target = ctx_.drawPort();
  if (!IntersectZones(zone_, target.clip, visible_)) return;
  // May raise; nothing has been changed yet.
  std::unique_ptr<oPixMap> picture = cache_.MakePixmap(visible_, target.scale);
  if (!picture) return;
  picture_ = std::move(picture);
  target_ = &target;
  picture_->setColors(&target.foreColor, &target.backColor);
  picture_->eraseZone(visible_);
  picture_->clipToZone(&visible_);
  drawIntoPicture_ = std::make_unique<DrawPortScope>(ctx_, *picture_);
  savedUpdate_ = ctx_.update;
  ctx_.update = visible_;
  cache_.drawing = true;
}

CachedDrawing::~CachedDrawing() {
  if (!picture_) return;
  drawIntoPicture_.reset();
  ctx_.update = savedUpdate_;
  cache_.drawing = false;
  if (std::uncaught_exceptions() > raisesAtStart_) return;  // half drawn: kept nowhere
  Finish();
}

// The new picture is copied to the port and kept with its frame relative to the node.
void CachedDrawing::Finish() {
  target_->restorePix(visible_.left, visible_.top, picture_.get());
  picture_->placeAt(visible_.left - zone_.left, visible_.top - zone_.top);
  cache_.Store(node_, std::move(picture_));
}

}  // namespace calvora
