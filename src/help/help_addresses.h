// The web addresses the help pages show or open (support site, download page, the sibling
// editor's maker). They are settings, empty until set; a page shows no address and its
// button that would open one is disabled while its address is empty.
#pragma once
#include <string>

namespace calvora {

struct HelpAddresses {
  std::string support;
  std::string download;
  std::string siblingMaker;
};

HelpAddresses& HelpSites();

}  // namespace calvora
