// The notebook's click, right-click and hover rules of the items the graphs own: data tables,
// 2-D and 3-D graphs and their plot items. They go into the editing layer's per-type tables at
// start-up, beside the rules of the mathematics and of the other items.
#pragma once

namespace calvora {

void InstallGraphClickRules();

}  // namespace calvora
