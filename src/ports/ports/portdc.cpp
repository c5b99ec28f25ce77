#include "ports/ports/portdc.h"

#include <map>

#include "core/errors.h"

namespace calvora {

namespace {

std::map<const Portdc*, int>& RefMap() {
  static auto* map = new std::map<const Portdc*, int>;
  return *map;
}

}  // namespace

Portdc* NewPortdc(int kind, std::uintptr_t window, std::int32_t value) {
  auto* d = new Portdc;
  d->kind = kind;
  d->window = window;
  d->value = value;
  RefMap()[d] = 1;
  return d;
}

void RetainPortdc(Portdc* d) {
  if (!d) return;
  auto ps = RefMap().find(d);
  if (ps == RefMap().end()) {
    CALVORA_INTERNAL_CHECK("ps != _vzPortRefMap.end()");
    return;
  }
  ++ps->second;
}

void ReleasePortdc(Portdc* d) {
  if (!d) return;
  auto ps = RefMap().find(d);
  if (ps == RefMap().end()) {
    CALVORA_INTERNAL_CHECK("ps != _vzPortRefMap.end()");
    return;
  }
  if (--ps->second <= 0) {
    RefMap().erase(ps);
    delete d;
  }
}

int PortdcReferences(const Portdc* d) {
  auto ps = RefMap().find(d);
  return ps == RefMap().end() ? 0 : ps->second;
}

}  // namespace calvora
