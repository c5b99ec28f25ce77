#include "core/io/stream_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/errors.h"
#include "core/io/stream_file_error.h"
#include "core/io/stream_format.h"

namespace calvora {
namespace {

// The test seam's state: bytes still allowed before the injected failure (-1: none).
std::int64_t g_faultAfter = -1;
int g_faultError = 0;

// How many of length bytes may go out now, and the error to fail with after them (0: none).
std::size_t AllowedBytes(std::size_t length, int& fault) {
  fault = 0;
  if (g_faultAfter < 0) return length;
  if (static_cast<std::int64_t>(length) <= g_faultAfter) {
    g_faultAfter -= static_cast<std::int64_t>(length);
    return length;
  }
  const auto allowed = static_cast<std::size_t>(g_faultAfter);
  fault = g_faultError;
  g_faultAfter = -1;
  return allowed;
}

int LastErrno() { return errno != 0 ? errno : EIO; }

// The file a save really replaces: a symbolic link is followed, so that the link stays.
std::string ResolveTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The permissions the new file gets: those of the file it replaces, else the usual ones.
mode_t ModeFor(const struct stat* existing) {
  if (existing) return existing->st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// An existing target must be a file this user could write in place.
void CheckReplaceable(const std::string& target, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) RaiseFileError(target, EISDIR);
  if (access(target.c_str(), W_OK) != 0) RaiseFileError(target, LastErrno());
}

// Makes a rename in the folder durable; a failure here loses nothing.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

constexpr char kTempPrefix[] = ".calvora-save-";
// A temporary file this old whose writer holds no lock on it was left by a killed save.
constexpr int kStaleTempSeconds = 60;

// Removes the temporary files of killed saves from the folder. A save in progress holds a
// lock on its temporary file (and one just made is young), so it is never taken.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, kTempPrefix, sizeof kTempPrefix - 1) != 0) continue;
    const std::string path = folder + "/" + entry->d_name;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime >= kStaleTempSeconds &&
        flock(fd, LOCK_EX | LOCK_NB) == 0)
      unlink(path.c_str());
    ::close(fd);
  }
  closedir(dir);
}

}  // namespace

void SetFileWriteFaultForTesting(std::int64_t failAfterBytes, int error) {
  g_faultAfter = failAfterBytes < 0 ? -1 : failAfterBytes;
  g_faultError = error != 0 ? error : EIO;
}

// ---- output ----

std::unique_ptr<oOFileStream> NewOFileStream(const std::string& path, bool binary) {
  if (path.empty()) RaiseFileError(path, ENOENT);
  const std::string target = ResolveTarget(path);
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  if (exists) CheckReplaceable(target, st);
  RemoveStaleTemporaries(FolderOf(target));
  std::string temp = FolderOf(target) + "/" + kTempPrefix + "XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) RaiseFileError(target, LastErrno());
  // Held until the file is closed: the mark of a save in progress.
  flock(fd, LOCK_EX | LOCK_NB);
  std::FILE* file = nullptr;
  if (fchmod(fd, ModeFor(exists ? &st : nullptr)) == 0) file = fdopen(fd, binary ? "wb" : "w");
  if (!file) {
    const int error = LastErrno();
    ::close(fd);
    unlink(temp.c_str());
    RaiseFileError(target, error);
  }
  return std::unique_ptr<oOFileStream>(new oOFileStream(file, target, temp));
}

oOFileStream::oOFileStream(std::FILE* file, std::string target, std::string temp)
    : file_(file), target_(std::move(target)), temp_(std::move(temp)) {}

oOFileStream::~oOFileStream() { discard(); }

void oOFileStream::discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!closed_ && !temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

void oOFileStream::fail(int error) {
  discard();
  failed_ = error;
  RaiseFileError(target_, error);
}

void oOFileStream::put(const char* data, std::size_t length) {
  if (failed_) RaiseFileError(target_, failed_);
  if (!file_) {
    CALVORA_INTERNAL_CHECK("oOFileStream::write after close");
    return;
  }
  int fault = 0;
  const std::size_t allowed = AllowedBytes(length, fault);
  errno = 0;
  if (std::fwrite(data, 1, allowed, file_) < allowed) fail(LastErrno());
  if (fault) fail(fault);
  count_ += static_cast<std::int64_t>(length);
}

oOStream& oOFileStream::write(const void* data, std::size_t length) {
  const auto* text = static_cast<const char*>(data);
  std::size_t run = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    put(text + run, i - run);
    put("\n", 1);
    run = i + 1;
  }
  put(text + run, length - run);
  return *this;
}

oOStream& oOFileStream::writeString(const char* text) {
  put(text, std::strlen(text));
  return *this;
}

oOStream& oOFileStream::writeChar(int c) {
  const char ch = static_cast<char>(c);
  put(&ch, 1);
  return *this;
}

oOStream& oOFileStream::vprintf(const char* format, va_list args) {
  const std::string text = FormatStreamText(format, args);
  put(text.data(), text.size());
  return *this;
}

oOFileStream& oOFileStream::writeRaw(const void* data, std::size_t length) {
  put(static_cast<const char*>(data), length);
  return *this;
}

void oOFileStream::close() {
  if (failed_) RaiseFileError(target_, failed_);
  if (closed_) return;
  finish();
  closed_ = true;
  temp_.clear();
  SyncFolder(FolderOf(target_));
}

// Everything written must be on the disk before the temporary file takes the target's name.
void oOFileStream::finish() {
  errno = 0;
  if (std::fflush(file_) != 0 || std::ferror(file_)) fail(LastErrno());
  if (fsync(fileno(file_)) != 0) fail(LastErrno());
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) fail(LastErrno());
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) fail(LastErrno());
}

// ---- input ----

std::unique_ptr<oIFileStream> NewIFileStream(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) RaiseFileError(path, LastErrno());
  struct stat st;
  if (fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(file);
    RaiseFileError(path, EISDIR);
  }
  return std::unique_ptr<oIFileStream>(new oIFileStream(file, path));
}

oIFileStream::oIFileStream(std::FILE* file, std::string path)
    : file_(file), path_(std::move(path)) {}

oIFileStream::~oIFileStream() {
  if (file_) std::fclose(file_);
}

void oIFileStream::fail(int error) { RaiseFileError(path_, error); }

int oIFileStream::nextByte() {
  if (!file_) return -1;
  errno = 0;
  const int c = std::fgetc(file_);
  if (c == EOF && std::ferror(file_)) fail(LastErrno());
  return c == EOF ? -1 : c;
}

int oIFileStream::getChar() {
  if (!pushed_.empty()) {
    const int c = pushed_.back();
    pushed_.pop_back();
    return c;
  }
  const int c = nextByte();
  if (c != '\r') return c;
  const int next = nextByte();
  if (next >= 0 && next != '\n') std::ungetc(next, file_);
  return '\n';
}

void oIFileStream::unGetChar(int c) { pushed_.push_back(c); }

std::size_t oIFileStream::getBinary(void* buffer, std::size_t length) {
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t n = 0;
  for (; n < length && !pushed_.empty(); ++n) {
    out[n] = static_cast<unsigned char>(pushed_.back());
    pushed_.pop_back();
  }
  if (!file_ || n == length) return n;
  errno = 0;
  n += std::fread(out + n, 1, length - n, file_);
  if (std::ferror(file_)) fail(LastErrno());
  return n;
}

void oIFileStream::close() {
  if (!file_) return;
  std::FILE* file = file_;
  file_ = nullptr;
  pushed_.clear();
  errno = 0;
  if (std::fclose(file) != 0) fail(LastErrno());
}

long oIFileStream::tell() {
  if (!file_) return 0;
  return std::ftell(file_) - static_cast<long>(pushed_.size());
}

void oIFileStream::seek(long position) {
  pushed_.clear();
  if (file_ && std::fseek(file_, position, SEEK_SET) != 0) fail(LastErrno());
}

void oIFileStream::readAll(std::string& text) {
  while (!pushed_.empty()) {
    text.push_back(static_cast<char>(pushed_.back()));
    pushed_.pop_back();
  }
  if (!file_) return;
  char chunk[1024];
  for (;;) {
    errno = 0;
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, file_);
    text.append(chunk, n);
    if (n < sizeof chunk) break;
  }
  if (std::ferror(file_)) fail(LastErrno());
}

}  // namespace calvora
