#include "graphs/animation/graph_anim_sentence.h"

#include "core/core_services.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/keys/key_state.h"
#include "editing/undo_buffer.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/animation/graph_animation_sync.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"

namespace calvora {
namespace {

// The menu button slots a sentence menu sets; -1 for another menu.
int ButtonSlotOfMenu(int menu) {
  if (menu == kMenuSpeed) return kGraphSpeedSlot;
  if (menu == kMenuRepeat) return kGraphRepeatSlot;
  return -1;
}

int FirstAnimationSlot(ObjHandle graph) {
  return Is3DGraph(graph) ? kGraph3DAnimationSlot : kGraph2DAnimationSlot;
}

// Pops up the menu of one button when p hits it; true when it was hit.
bool TrackSentenceButton(ObjHandle graph, int slot, Point p, Point origin) {
  MenuButton button = GraphButton(graph, slot);
  Zone hit = SentenceButtonHitZone(button, origin);
  if (!PtInZone(hit, p)) return false;
  std::int32_t chosen = GetGraphsServices().PopUpValueMenu(button, Point{hit.left, hit.top});
  if (chosen == 0) return true;
  // The current item chosen again changes nothing, unless the button shows no value.
  if (chosen == button.command && button.value != -1) return true;
  ApplyAnimationMenuCommand(graph, chosen);
  return true;
}

}  // namespace

ObjHandle AnimationGraphOfNode(ObjHandle node, int* part) {
  for (ObjHandle n = node; n; n = ParentOf(n)) {
    ObjHandle parent = ParentOf(n);
    if (!IsGraph(parent)) continue;
    int which = IndexInParent(n) - FirstAnimationSlot(parent);
    if (which < kAnimSentence || which > kAnimFrames) return kNoObj;
    if (part) *part = which;
    return parent;
  }
  return kNoObj;
}

bool SyncAnimationAfterEdit(ObjHandle node) {
  ObjHandle graph = AnimationGraphOfNode(node, nullptr);
  if (!graph || Keys().severalSelected) return false;
  SyncAnimationRange(graph, node);
  return true;
}

bool ApplyAnimationMenuCommand(ObjHandle graph, std::int32_t command) {
  if (!IsGraph(graph)) return false;
  int menu = command >> 8;
  int slot = ButtonSlotOfMenu(menu);
  std::int32_t value = 0;
  if (slot < 0 || !GraphMenuValue(menu, command & 0xFF, &value)) return false;
  UndoSaveObj(graph);
  bool set = menu == kMenuRepeat ? SetAnimationRepeat(graph, command)
                                 : SetAnimationSpeed(graph, command);
  if (!set) return false;
  GetCoreServices().InvalChange(graph);
  GetCoreServices().MarkNotebookChanged(FindNotebook(graph));
  return true;
}

Zone SentenceButtonHitZone(const MenuButton& button, Point origin) {
  Zone z = button.zone;
  OffsetZone(z, origin.x, origin.y);
  z.top -= 3;
  return z;
}

bool ClickAnimationSentence(ObjHandle graph, Point p, Point origin) {
  if (!IsGraph(graph) || !(GraphFlags(graph) & kGraphShowSentence)) return false;
  return TrackSentenceButton(graph, kGraphRepeatSlot, p, origin) ||
         TrackSentenceButton(graph, kGraphSpeedSlot, p, origin);
}

}  // namespace calvora
