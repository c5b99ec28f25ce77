// A Qt application object for test programs, on the offscreen platform unless the
// environment names another one.
#pragma once

namespace calvora::platform {

// Creates the application object once (later calls do nothing).
void EnsureTestApplication(int& argc, char** argv);

}  // namespace calvora::platform
