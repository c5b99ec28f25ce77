// The table of file types: each type character is the program's file kind everywhere ('d', a
// folder, is not in the table), with its extension and the string-table number of its name.
#pragma once
#include <cstddef>
#include <string>

namespace calvora {

struct FileTypeRow {
  char type;
  unsigned char variant;
  unsigned char saveChoice;  // offered by every Save dialog
  unsigned char openGroup;   // 0: offered by the Open dialog when no types are asked for
  const char* extension;     // with its dot
  int description;           // string-table number
};

inline constexpr std::size_t kFileTypeCount = 14;
inline constexpr int kWildcardRow = 13;
const FileTypeRow* FileTypeTable();  // kFileTypeCount rows

// The extension of the first row with that type; a type not in the table gives the
// wildcard row's ".*".
const char* FileTypeExtension(char type);
// The extension of the (n+1)-th row with that type, or null.
const char* FileTypeExtensionN(char type, int n);
// The row index of the first row with that type, or kWildcardRow.
int FileTypeRowIndex(char type);

// The position of the extension's dot in the path: the last '.' after the last '/', or npos
// when the file name is empty or has no dot. Double-byte characters are skipped whole.
std::size_t FindExtension(const std::string& path);
// '?' for an empty extension; a leading '.' is skipped; nothing after it gives 't'; otherwise
// the first three characters, lowered, are compared with the three after the dot of each
// row's extension in table order; no match gives '?'.
char FileTypeOfExtension(const char* extension);
// 'd' for an existing folder, else the type of the path's extension.
char GetFileTypeOf(const std::string& path);
// Gives the path the extension of the type (appended when its file name has no '.', replacing
// the text from the file name's last '.' when that has another type). The wildcard type reports the internal check
// "FileType not in tab" and goes on.
void SetFileExtension(std::string& path, char type);

}  // namespace calvora
