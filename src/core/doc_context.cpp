#include "core/doc_context.h"

namespace calvora {
namespace {

DocContext gDefaultContext;
DocContext* gContext = nullptr;

}  // namespace

DocContext& Doc() { return gContext ? *gContext : gDefaultContext; }

DocContext* SetDocContext(DocContext* context) {
  DocContext* old = gContext;
  gContext = context;
  return old;
}

}  // namespace calvora
