#include "platform/system/checked_files.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "core/errors.h"
#include "platform/system/codepage.h"
#include "platform/system/file_types.h"
#include "platform/system/paths.h"
#include "message_numbers.h"

namespace calvora {
namespace {

inline constexpr int kMaxUniqueTries = 10000;

std::string Native(const std::string& path) { return platform::AnsiToUtf8(path); }

[[noreturn]] void RaiseForFile(int message, const std::string& path) {
  SetErrorFileName(path.c_str());
  RaiseError(message);
}

bool IsAccessError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

std::FILE* OpenFileChecked(const std::string& path, const char* mode) {
  std::FILE* f = path.empty() ? nullptr : std::fopen(Native(path).c_str(), mode);
  if (!f) RaiseForFile(kMsgNoSuchFile, path);
  return f;
}

bool DeleteFileChecked(const std::string& path) {
  if (::unlink(Native(path).c_str()) == 0) return true;
  if (IsAccessError(errno)) RaiseForFile(kMsgAccessDenied, path);
  return false;
}

void ReplaceFileSafely(const std::string& target, const std::string& temporary) {
  if (!FileExists(temporary)) RaiseForFile(kMsgNoSuchFile, temporary);
  SetErrorFileName(nullptr);
  // rename() puts the new file in place in one step: the target is never missing.
  if (std::rename(Native(temporary).c_str(), Native(target).c_str()) == 0) return;
  RaiseForFile(IsAccessError(errno) ? kMsgAccessDenied : kMsgNoSuchFile, target);
}

bool MakeUniqueName(const std::string& path, std::string& out) {
  out = path;
  if (!FileExists(out) && !FolderExists(out)) return false;
  std::size_t dot = FindExtension(path);
  std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
  for (int i = 0; i < kMaxUniqueTries; ++i) {
    out = stem + "." + std::to_string(i);
    if (!FileExists(out) && !FolderExists(out)) return out != path;
  }
  RaiseForFile(kMsgAccessDenied, path);
}

}  // namespace calvora
