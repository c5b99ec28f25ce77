#include "platform/system/file_types.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>

#include "core/errors.h"
#include "platform/system/codepage.h"

namespace calvora {
namespace {

constexpr FileTypeRow kRows[kFileTypeCount] = {
    {'n', 0, 1, 0, ".wqk", 10}, {'P', 1, 1, 0, ".zrv", 10}, {'N', 1, 1, 0, ".tsa", 10},
    {'t', 0, 0, 4, ".txt", 23}, {'p', 0, 0, 0, ".eps", 14}, {'c', 0, 0, 3, ".cat", 25},
    {'m', 0, 0, 0, ".wmf", 15}, {'M', 0, 0, 0, ".emf", 19}, {'b', 0, 0, 0, ".bmp", 24},
    {'g', 0, 0, 0, ".png", 20}, {'l', 0, 0, 0, ".mml", 21}, {'l', 0, 0, 0, ".xml", 21},
    {'s', 0, 0, 0, ".tvl", 22}, {'?', 0, 0, 5, ".*", 16},
};

}  // namespace

const FileTypeRow* FileTypeTable() { return kRows; }

int FileTypeRowIndex(char type) {
  for (std::size_t i = 0; i < kFileTypeCount; ++i)
    if (kRows[i].type == type) return static_cast<int>(i);
  return kWildcardRow;
}

const char* FileTypeExtension(char type) { return kRows[FileTypeRowIndex(type)].extension; }

const char* FileTypeExtensionN(char type, int n) {
  for (const FileTypeRow& row : kRows)
    if (row.type == type && n-- == 0) return row.extension;
  return nullptr;
}

std::size_t FindExtension(const std::string& path) {
  std::size_t dot = std::string::npos;
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    if (platform::IsAnsiLeadByte(c) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (c == '/') {
      nameStart = i + 1;
      dot = std::string::npos;
    } else if (c == '.') {
      dot = i;
    }
  }
  if (nameStart >= path.size()) return std::string::npos;
  return dot;
}

char FileTypeOfExtension(const char* extension) {
  if (!extension || !*extension) return '?';
  if (*extension == '.') ++extension;
  if (!*extension) return 't';
  char wanted[3] = {0, 0, 0};
  for (int i = 0; i < 3 && extension[i]; ++i)
    wanted[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(extension[i])));
  for (const FileTypeRow& row : kRows)
    if (std::strncmp(row.extension + 1, wanted, 3) == 0) return row.type;
  return '?';
}

char GetFileTypeOf(const std::string& path) {
  struct stat st {};
  if (!path.empty() && ::stat(platform::AnsiToUtf8(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return 'd';
  std::size_t dot = FindExtension(path);
  return FileTypeOfExtension(dot == std::string::npos ? nullptr : path.c_str() + dot);
}

void SetFileExtension(std::string& path, char type) {
  int row = FileTypeRowIndex(type);
  if (row == kWildcardRow) CALVORA_INTERNAL_CHECK("FileType not in tab");
  const char* extension = kRows[row].extension;
  // The extension is looked for in the file name only: a dot in a folder's name is no
  // extension.
  std::size_t dot = FindExtension(path);
  if (dot == std::string::npos) {
    path += extension;
    return;
  }
  if (FileTypeOfExtension(path.c_str() + dot) != type) path.replace(dot, std::string::npos, extension);
}

}  // namespace calvora
