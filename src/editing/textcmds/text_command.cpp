// Placeholder until the interpreter lands: no code is taken.
#include "editing/textcmds/text_command.h"

namespace calvora {

bool DoTextCommand(TextEditState&, TextCommandTarget&, std::uint16_t, int) { return false; }

}  // namespace calvora
