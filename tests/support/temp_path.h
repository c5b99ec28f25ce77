// Temporary file paths of a test's own: the tests of a program run side by side in separate
// processes, so a fixed name would be shared between them.
#pragma once
#include <string>

namespace calvora::test {

// TempDir + stem + "_" + the running test's name + "_" + the process id + extension.
std::string UniqueTempPath(const std::string& stem, const std::string& extension);

}  // namespace calvora::test
