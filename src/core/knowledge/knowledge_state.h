// Whether a notebook's knowledge tables need another rebuild, kept here for every open
// notebook (a null notebook: the current one). The declarations, the tables placed and the
// graphs rendered mark it stale; the keys mark the names they typed, which wait to be bound;
// a rebuild of the notebook's root clears both.
#pragma once

namespace calvora {

struct Notebook;

void MarkKnowledgeStale(Notebook* notebook);
void MarkNamesTyped(Notebook* notebook);
// Stale, or names were typed since the last rebuild.
bool KnowledgeStale(Notebook* notebook);
void ClearKnowledgeStale(Notebook* notebook);
// A notebook that goes takes its flags with it.
void ForgetKnowledgeState(const Notebook* notebook);

}  // namespace calvora
