// The page marks of a notebook view: short marks at the top and bottom of the view at every
// page width (always), and, while the notebook shows its page breaks and Alt and Ctrl are
// both held, a line with the page numbers where each printed page ends.
#pragma once

namespace calvora {

class DocumentView;
class oGraphPort;

// Whether the marks will paginate again before they next show the breaks (the notebooks
// set it in the current state; for tests).
bool PageBreaksStale();

// Draws (draw true) or takes away (false) the marks on the view's port. The page-width marks
// are drawn by exclusive or, so drawing them twice takes them away: nothing happens when
// `draw` equals what the view shows already. The page-break lines are drawn only with draw.
void DrawPageBreaks(DocumentView& view, oGraphPort& port, bool draw);

// Alt and Ctrl held together changed: a view showing its page breaks is drawn again, so that
// its break lines come and go with the keys.
void PageBreakKeysChanged();

}  // namespace calvora
