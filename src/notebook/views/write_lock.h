// The write lock of an opened notebook: the document file held open for appending from the end
// of reading for as long as the view shows it (taken again on the new file after each save),
// with an advisory exclusive lock on it, so that a second instance of the program (or another
// program that honours advisory locks) does not write the same notebook meanwhile. The lock
// also remembers the file as it was when taken, so that a save notices a change made since.
#pragma once
#include <cstdint>
#include <string>

namespace calvora {

class WriteLock {
 public:
  WriteLock() = default;
  ~WriteLock() { release(); }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  // Opens the file (native path) for appending and locks it, then lets go of the file held
  // before (if any); false, holding nothing, when the file cannot be opened for writing or
  // another holder has the lock.
  bool take(const std::string& nativePath);
  // Unlocks and closes the file (nothing when none is held).
  void release();
  bool held() const { return fd_ >= 0; }
  // True when the path is the one locked and the file there is no longer the one locked, or
  // was changed since it was locked (its modification time or size differ). False when
  // nothing is held or the path is another.
  bool changedOnDisk(const std::string& nativePath) const;

 private:
  struct Stamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t seconds = 0, nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampAt(int fd, const char* path);
  bool holdsFileAt(const std::string& nativePath) const;

  int fd_ = -1;
  std::string path_;
  Stamp stamp_;
};

// True when both paths name the same file: their canonical forms are equal (paths that do not
// exist are compared after making them absolute and normal).
bool SameFilePath(const std::string& a, const std::string& b);

}  // namespace calvora
