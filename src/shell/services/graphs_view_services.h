// The graphs' services that work on the notebook's views: the port of each view and its
// invalidation, the exclusive-or feedback of the drags on the
// active view, and the value menus of the animation sentence.
#pragma once
#include "graphs/graphs_services.h"

namespace calvora {

class GraphsViewServices : public GraphsServices {
 public:
  std::int32_t PopUpValueMenu(const MenuButton& button, Point at) override;
};

}  // namespace calvora
