// Checked opening, deleting and replacing of files, and unique names: paths are in the
// program's code page; a failure that the user must hear of raises its message with the file
// name set for the box.
#pragma once
#include <cstdio>
#include <string>

namespace calvora {

// Opens with an fopen mode; on failure the file name is set for the box and 625 is raised.
std::FILE* OpenFileChecked(const std::string& path, const char* mode);
// True when deleted; access denied raises 620; other failures answer false.
bool DeleteFileChecked(const std::string& path);
// Puts the temporary file in the target's place in one step (the target stays as it was when
// that fails). A missing temporary raises 625, a failed replacement 620 (access) or 625, with
// the file name shown.
void ReplaceFileSafely(const std::string& target, const std::string& temporary);
// out = path; while a file of that name exists, the file name's extension (the text after
// its last '.', or a new one) becomes the digits 0, 1, 2 ... True when out differs from path.
// Raises 620 when no free name is found.
bool MakeUniqueName(const std::string& path, std::string& out);

}  // namespace calvora
