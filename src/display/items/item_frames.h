// Items that other layers draw or that are little more than their icon: page breaks 'B',
// the frame of text items 'Q', tables 'N' and graphs 'G' and 'Z' (laid out and drawn by the
// handlers the graphs install, their width rounded up to the next step of 32 past 2; until
// then empty frames).
#pragma once
#include "core/handle.h"
#include "display/display_context.h"

namespace calvora {

LayoutSize SizePageBreak(DisplayContext& ctx, ObjHandle node);
void DrawPageBreak(DisplayContext& ctx, ObjHandle node);
LayoutSize SizeTextItemFrame(DisplayContext& ctx, ObjHandle node);
void DrawTextItemFrame(DisplayContext& ctx, ObjHandle node);
// The size of an item another layer draws, its width rounded up to the next step of 32 past 2.
LayoutSize RoundedFrameWidth(LayoutSize size);
// A table or graph with no handlers of its own: an empty frame (a graph with its outline
// rule).
LayoutSize SizeEmptyFrame(DisplayContext& ctx, ObjHandle node);
void DrawEmptyTable(DisplayContext& ctx, ObjHandle node);
void DrawEmptyGraph(DisplayContext& ctx, ObjHandle node);

}  // namespace calvora
