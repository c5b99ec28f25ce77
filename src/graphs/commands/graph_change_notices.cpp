#include "graphs/commands/graph_change_notices.h"

#include "editing/keys/key_state.h"
#include "graphs/animation/graph_anim_sentence.h"
#include "graphs/graphs_services.h"

namespace calvora {

void SyncEditedAnimationRange(ObjHandle graph) {
  ObjHandle node = Keys().editedNode;
  if (node && AnimationGraphOfNode(node, nullptr) == graph) SyncAnimationAfterEdit(node);
}

}  // namespace calvora
