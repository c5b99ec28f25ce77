// The program's own key in the settings store and the values read from it.
#pragma once
#include <string>
#include "message_numbers.h"

namespace calvora {

// "SOFTWARE\Korvel Interactive\Calvora Zeziv\" and the bare version ("3.6.0"): the version
// text cut at its first blank.
std::string ProductRegistryKey();
// The same key for a given version text (null: none).
std::string ProductRegistryKeyFor(const char* versionText);

// Reads a value of the program's key (the machine's value, looked for in the user's
// settings first); at most 259 bytes are kept. False when the key or value is missing.
bool ReadProductRegistryValue(const char* name, std::string& out);

}  // namespace calvora
