// The editing layer's services: the notebook answers them, with the keys' questions (the
// typing settings, the graph and notebook commands) answered here.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace calvora {

// The names of the notebook and file commands that the interpreter runs as named actions.
std::vector<std::string_view> InterpreterActionNames();

// Installs them; called once at start-up.
void InstallEditingServices();
// After the key map resource is loaded: the interpreter uses it, with the printable keys
// typing themselves; the random pool of typed random numbers is seeded from the clock.
void InitEditingKeys();
// Registers the "DoKey" action that every menu row with a command code runs.
void RegisterDoKey();

}  // namespace calvora
