#include "display/templates/template_code.h"

#include "core/errors.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"

namespace calvora {

namespace {

std::unique_ptr<eTemplate> NewOfKindZero(int s, int n) {
  if (s == 8) return n == 4 ? NewLongDivision(nullptr, nullptr, nullptr, nullptr) : nullptr;
  if (n != 2) return nullptr;
  switch (s) {
    case 1: case 2: case 5: case 6: case 7: {
      auto f = NewFraction(nullptr, nullptr);
      f->subtype = static_cast<std::uint32_t>(s);
      return f;
    }
    case 3: return NewRoot(nullptr, nullptr);
    case 4: return NewOverstrike(nullptr, nullptr);
    default: return nullptr;
  }
}

template <class T>
std::unique_ptr<eTemplate> WithSubtype(std::unique_ptr<T> t, int s) {
  t->subtype = static_cast<std::uint32_t>(s);
  return t;
}

}  // namespace

std::unique_ptr<eTemplate> NewTemplateFromCode(TemplateCode code) {
  const int s = TemplateSubtype(code), n = TemplateCount(code);
  switch (TemplateKind(code)) {
    case 0: return NewOfKindZero(s, n);
    case 1: return n == 1 ? NewFence(nullptr, static_cast<std::uint32_t>(s)) : nullptr;
    case 9: return n == 1 ? NewFence(nullptr, static_cast<std::uint32_t>(s) | kFenceVertical) : nullptr;
    case 2: return n == 3 ? WithSubtype(NewIntegral(3, nullptr, nullptr, nullptr), s) : nullptr;
    case 3: return n >= 2 ? WithSubtype(NewTreeNode(nullptr, n), s) : nullptr;
    case 4: return n == 1 ? NewMark(nullptr, s) : nullptr;
    case 5: return ScriptCountFits(s, n) ? WithSubtype(NewSSScript(nullptr, nullptr, nullptr, n), s) : nullptr;
    case 6: return n >= 2 ? WithSubtype(NewTensor(nullptr, n), s) : nullptr;
    case 7: return n == 1 ? WithSubtype(NewBox(nullptr), s) : nullptr;
    default: return nullptr;
  }
}

std::unique_ptr<eTemplate> ReadTemplateCode(TemplateCode code) {
  std::unique_ptr<eTemplate> t = NewTemplateFromCode(code);
  if (!t) RaiseError(kMsgBadTemplateCode);
  return t;
}

}  // namespace calvora
