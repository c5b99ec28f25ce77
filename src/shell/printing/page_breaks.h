// The page marks of a notebook view: short marks at the top and bottom of the view at every
// page width (always), and, while the notebook shows its page breaks and Alt and Ctrl are
// both held, a line with the page numbers where each printed page ends.
#pragma once

namespace calvora {

class DocumentView;
class oGraphPort;

// The pagination the marks show is to be made again (the notebook changed).
void MarkPageBreaksStale();
// Forgets the pagination of the marks (a notebook went away).
void ClearPageBreakFlags();
// Whether the marks will paginate again before they next show the breaks (for tests).
bool PageBreaksStale();

// Draws (draw true) or takes away (false) the marks on the view's port. The page-width marks
// are drawn by exclusive or, so drawing them twice takes them away: nothing happens when
// `draw` equals what the view shows already. The page-break lines are drawn only with draw.
void DrawPageBreaks(DocumentView& view, oGraphPort& port, bool draw);

// Alt and Ctrl held together changed: a view showing its page breaks is drawn again, so that
// its break lines come and go with the keys.
void PageBreakKeysChanged();

}  // namespace calvora
