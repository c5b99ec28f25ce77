#include "core/io/stream_file_error.h"

#include <cerrno>
#include <cstring>

#include "core/errors.h"
#include "core/io/stream.h"

namespace calvora {

std::string FileErrorDetail(const std::string& path, int error) {
  const std::string reason = std::strerror(error != 0 ? error : EIO);
  const std::size_t room = kErrorFileNameSize - 1;
  std::string detail = path + ": " + reason;
  if (detail.size() <= room) return detail;
  const std::size_t slash = path.rfind('/');
  detail = (slash == std::string::npos ? path : path.substr(slash + 1)) + ": " + reason;
  return detail.size() <= room ? detail : reason;
}

void RaiseFileError(const std::string& path, int error) {
  SetErrorFileName(FileErrorDetail(path, error).c_str());
  RaiseError(kMsgNoSuchFile);
}

}  // namespace calvora
