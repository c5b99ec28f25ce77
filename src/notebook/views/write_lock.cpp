#include "notebook/views/write_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace calvora {

// The file's identity and state, by descriptor (fd >= 0) or by path; zeros when unknown.
WriteLock::Stamp WriteLock::StampAt(int fd, const char* path) {
  struct stat st;
  if ((fd >= 0 ? ::fstat(fd, &st) : ::stat(path, &st)) != 0) return Stamp{};
  return Stamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
               static_cast<std::uint64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
               static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

bool WriteLock::holdsFileAt(const std::string& nativePath) const {
  if (fd_ < 0) return false;
  const Stamp held = StampAt(fd_, nullptr), there = StampAt(-1, nativePath.c_str());
  return held.device == there.device && held.inode == there.inode;
}

bool WriteLock::take(const std::string& nativePath) {
  // A lock of our own on the same file would refuse the new one.
  if (holdsFileAt(nativePath)) release();
  const int fd = ::open(nativePath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (fd >= 0) ::close(fd);
    release();
    return false;
  }
  // The new file is locked before the old one is let go: no moment without a lock.
  release();
  fd_ = fd;
  path_ = nativePath;
  stamp_ = StampAt(fd, nullptr);
  return true;
}

bool WriteLock::changedOnDisk(const std::string& nativePath) const {
  return fd_ >= 0 && nativePath == path_ && !(StampAt(-1, nativePath.c_str()) == stamp_);
}

void WriteLock::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

bool SameFilePath(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ea, eb;
  fs::path ca = fs::weakly_canonical(fs::absolute(a, ea), ea);
  fs::path cb = fs::weakly_canonical(fs::absolute(b, eb), eb);
  if (ea || eb) return a == b;
  return ca == cb;
}

}  // namespace calvora
