// Pictures of graphs: the plot items alone (no border, control strip, sentence or details)
// drawn through the same item drawing as the screen, for files, the clipboard and other
// callers. While a picture is drawn the depth sort shows no progress bar.
#pragma once
#include <cstdint>
#include <vector>

#include "core/handle.h"
#include "core/zone.h"
#include "message_numbers.h"

namespace calvora {

class oGraphPort;
class WinUfo;

// Renders the items of the prepared graph into the port with rendering and picture mode
// set, under an error frame; clears both and returns 0 or the message that stopped it.
int RenderGraphForPicture(oGraphPort& port, ObjHandle graph);

// The enhanced metafile of the graph's plot items over its frame zone: the items recorded
// as vector operations, or an image of them in the screen's format when the picture style
// asks for a bitmap. Raises the rendering error after freeing what it made.
std::vector<std::uint8_t> GraphPictureRecording(ObjHandle graph);

// The same recording as a foreign-object picture (null graph: the graph commands act on);
// null when no picture object can be made. Raises the rendering error.
WinUfo* GraphPict(ObjHandle graph);

// Copies the graph (null: the graph commands act on) to the clipboard as its picture.
void CopyGraphAsPicture(ObjHandle graph);

}  // namespace calvora
