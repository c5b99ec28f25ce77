// The graphs' services that work on the notebook's views: the port of each view and its
// invalidation, the items' absolute boxes, the exclusive-or feedback of the drags on the
// active view, the value menus of the animation sentence, and the tags' text items laid out
// and drawn through the display.
#pragma once
#include <unordered_map>

#include "graphs/graphs_services.h"

namespace calvora {

class GraphsViewServices : public GraphsServices {
 public:
  Zone ItemAbsoluteBox(ObjHandle item) override;

  std::int32_t PopUpValueMenu(const MenuButton& button, Point at) override;

  TypesetSize BeginTagText(ObjHandle text) override;
  void DrawTagTextAt(oGraphPort* port, ObjHandle text, int x, int y) override;
  void EndTagText(ObjHandle text) override;

 private:
  // What BeginTagText saved of each text item: its box and laid-out flag.
  struct SavedLayout {
    Zone box;
    bool laidOut = false;
    TypesetSize size;
  };
  std::unordered_map<ObjHandle, SavedLayout, ObjHandleHash> savedTexts_;
};

}  // namespace calvora
