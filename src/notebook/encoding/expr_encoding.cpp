// Placeholder until the encoding's reader and writer land: writing gives nothing and
// reading refuses the input as malformed.
#include "notebook/encoding/expr_encoding.h"

#include "core/errors.h"
#include "message_numbers.h"
#include "display/objects/expr.h"

namespace calvora {

void WriteExprEncoding(oOStream&, const eExpr&, const ExprEncodingOptions&) {}
std::string ExprEncodingText(const eExpr&, const ExprEncodingOptions&) { return {}; }
DecodedExpr ReadExprEncoding(oIStream&) { RaiseError(kMsgNotebookDataError); }
DecodedExpr ReadExprEncodingMem(const char*, std::size_t) { RaiseError(kMsgNotebookDataError); }
std::unique_ptr<eExpr> FindExprEncoding(std::string_view) { return nullptr; }

}  // namespace calvora
