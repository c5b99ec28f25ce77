#include "help/help_addresses.h"

namespace calvora {

HelpAddresses& HelpSites() {
  static HelpAddresses addresses;
  return addresses;
}

}  // namespace calvora
