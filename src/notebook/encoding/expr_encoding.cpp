// Finding an encoding inside any text: plain, as Base64 after "B64", or escaped inside a
// web page's parameter.
#include "notebook/encoding/expr_encoding.h"

#include "core/errors.h"
#include "display/objects/expr.h"

namespace calvora {

namespace {

constexpr std::string_view kOpen = "]|Expr|[";
constexpr std::string_view kClose = "]|[";
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+@";

int Base64Value(char c) {
  const std::size_t at = kBase64Alphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string DecodeBase64(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 4) {
    int v[4] = {Base64Value(text[i]), Base64Value(text[i + 1]), -1, -1};
    if (v[0] < 0 || v[1] < 0) break;
    out.push_back(static_cast<char>(v[0] << 2 | v[1] >> 4));
    if (i + 2 >= text.size() || (v[2] = Base64Value(text[i + 2])) < 0) break;
    out.push_back(static_cast<char>((v[1] & 15) << 4 | v[2] >> 2));
    if (i + 3 >= text.size() || (v[3] = Base64Value(text[i + 3])) < 0) break;
    out.push_back(static_cast<char>((v[2] & 3) << 6 | v[3]));
  }
  return out;
}

std::string UnescapeHtmlText(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&gt;", '>'}, {"&lt;", '<'}, {"&quot;", '"'}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r' || c == '\\') continue;
    if (c != '&') {
      out.push_back(c);
      continue;
    }
    bool known = false;
    for (const auto& [entity, replacement] : kEntities) {
      if (text.substr(i, entity.size()) == entity) {
        out.push_back(replacement);
        i += entity.size() - 1;
        known = true;
        break;
      }
    }
    if (!known) break;
  }
  return out;
}

std::unique_ptr<eExpr> FindExprEncoding(std::string_view text) {
  const std::size_t open = text.find(kOpen);
  if (open == std::string_view::npos) return nullptr;
  const std::size_t close = text.find(kClose, open + kOpen.size());
  if (close != std::string_view::npos) {
    const std::size_t body = open + kOpen.size();
    if (text.substr(body, 3) == "B64") {
      const std::string decoded = DecodeBase64(text.substr(body + 3, close - body - 3));
      std::unique_ptr<eExpr> root;
      if (RunGuarded([&] { root = FindExprEncoding(decoded); }) != 0) {
        ClearErrorFlag();
        return nullptr;
      }
      return root;
    }
    const std::string_view whole = text.substr(open, close + kClose.size() - open);
    return ReadExprEncodingMem(whole.data(), whole.size()).root;
  }
  if (text.find("exprcode") != std::string_view::npos) {
    const std::string plain = UnescapeHtmlText(text.substr(open));
    return ReadExprEncodingMem(plain.data(), plain.size()).root;
  }
  return nullptr;
}

}  // namespace calvora
