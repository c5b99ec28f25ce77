// Copying the selection as the notebook's linear text: the selected parts are gathered into
// one detached tree (a part alone, whole items with their outline subtrees in a new root
// theory, or several parts as a one-row matrix), copied conclusions are linked to the copies
// of the statements they depend on, and the tree is written with the copy switches of the
// text writer. Pasting the text into a notebook builds the same tree again.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// The (source item, copy) pairs of one copy of items.
using CopyPairs = std::vector<std::pair<ObjHandle, ObjHandle>>;

// 1 for a node that is not a container, 1 plus the counts of its items for one.
int CountItemNodes(ObjHandle node);
// Appends the pair and, for containers, the pairs of their items.
void RecordCopyPairs(CopyPairs& pairs, ObjHandle source, ObjHandle copy);
// Each dependent item's list is rewritten to name the copies; at the first source that was
// not copied, a conclusion becomes a given and any other dependent item loses its list.
void RelinkDependencies(ObjHandle tree, const CopyPairs& pairs);

// A new detached tree holding copies of the current selection, or null when nothing is
// selected. Raises 855 for a locked notebook.
ObjHandle CollectSelection();
// The copy used when at least one whole item is selected: a new root theory of no notebook.
ObjHandle CopyItemsToTheory();

// The tree's linear text, with steps, graph data as the notebook's cache mode says, and
// numbers as shown when the notebook copies rounded numbers.
std::string WriteSelectionText(ObjHandle tree);
// CollectSelection written and disposed; empty when nothing is selected.
std::string CollectSelectionText();

// The text another program gets: the tree's linear text without the notebook's records, a
// tree of whole items giving the expression of each statement on a line of its own.
std::string WritePlainSelectionText(ObjHandle tree);
// The notebook text (exact, for a paste back) and the plain text of one collected selection.
struct SelectionTexts {
  std::string notebook, plain;
};
SelectionTexts CollectSelectionTexts();

// The one selected part as a detached copy, for the copy of its display-object encoding:
// null without a selection; 855 for a locked notebook; 820 for several entries.
ObjHandle CollectEncodingPart();

}  // namespace calvora
