// The error environment's life and the texts its boxes are composed from.
//
// The frames themselves live in core/errors.h so that every layer can raise; this record
// holds what the shell needs to report an error: the message buffer, the text shown for a
// message that has none, and the caption of the error boxes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/zone.h"
#include "message_numbers.h"

namespace calvora {

class oGraphPort;

inline constexpr std::size_t kMessageBufferSize = 1024;  // including the terminator

struct ErrorEnv {
  std::string messageBuffer;  // the text last loaded or composed, at most 1023 bytes
  std::string crashText;      // message 624
  std::string caption;        // message 602
};

// The record; null before InitErrorEnv and after DisposeErrorEnv.
ErrorEnv* GetErrorEnv();

// Once at start-up: creates the crash reporter when it does not exist yet (which routes
// internal checks to its log), then the record; from then on a raise with no frame open shows
// the error box before the program ends, and the error file name is drawn by
// DrawErrorFileName.
void InitErrorEnv();
// At shutdown: frees the record (the crash reporter stays until the process ends).
void DisposeErrorEnv();

// Loads message n into the message buffer and returns it (valid until the next load), or null
// when the string table has no text for n. The text is cut to 1023 bytes.
const char* LoadResText(int n);

// The error box's text for message n: message n (the crash text when it has none), a line
// feed and the error file name; for n = 0 the crash text alone. At most 1023 bytes.
std::string ComposeErrorText(int n);

// Draws the error file name centred in the zone, in the standard font of kind 'd'.
void DrawErrorFileName(oGraphPort& port, const Zone& zone);

}  // namespace calvora
