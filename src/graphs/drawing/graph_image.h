// The images of graphs: one off-screen pixmap per graph node, kept until the graph is
// invalidated, its notebook's images are flushed or the graph goes away. Painting copies the
// image; only the redraw queue, zooms and drags make one.
#pragma once
#include "core/handle.h"

namespace calvora {

class oPixMap;

// The image of the node; null when there is none. An image whose bitmap is lost is dropped
// and counts as none.
oPixMap* FindCachedPixmap(ObjHandle node);
// Keeps the image (taking ownership) for the node, deleting the one it replaces.
void StoreCachedPixmap(ObjHandle node, oPixMap* image);
// The image handed over to the caller (null when there is none); the cache forgets it.
oPixMap* TakeCachedPixmap(ObjHandle node);
// Deletes the node's image.
void ForgetCachedPixmap(ObjHandle node);
// Deletes every image (graphics shutdown).
void ClearGraphImages();
int CachedImageCount();
// A graph freed takes its image with it, so that a new graph in its place never shows the
// old one's picture (installed once at start-up).
void InstallGraphImageHandlers();

}  // namespace calvora
