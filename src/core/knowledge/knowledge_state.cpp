#include "core/knowledge/knowledge_state.h"

#include <unordered_map>

#include "core/current_state.h"

namespace calvora {
namespace {

struct KnowledgeFlags {
  bool stale = false;
  bool namesTyped = false;
};

std::unordered_map<const Notebook*, KnowledgeFlags>& Flags() {
  static std::unordered_map<const Notebook*, KnowledgeFlags> flags;
  return flags;
}

Notebook* OrCurrent(Notebook* notebook) { return notebook ? notebook : Cur().curNotebook; }

}  // namespace

void MarkKnowledgeStale(Notebook* notebook) {
  if (Notebook* nb = OrCurrent(notebook)) Flags()[nb].stale = true;
}

void MarkNamesTyped(Notebook* notebook) {
  if (Notebook* nb = OrCurrent(notebook)) Flags()[nb].namesTyped = true;
}

bool KnowledgeStale(Notebook* notebook) {
  Notebook* nb = OrCurrent(notebook);
  if (!nb) return false;
  auto it = Flags().find(nb);
  return it != Flags().end() && (it->second.stale || it->second.namesTyped);
}

void ClearKnowledgeStale(Notebook* notebook) {
  if (Notebook* nb = OrCurrent(notebook)) Flags().erase(nb);
}

void ForgetKnowledgeState(const Notebook* notebook) { Flags().erase(notebook); }

}  // namespace calvora
