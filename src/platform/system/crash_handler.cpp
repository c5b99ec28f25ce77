#include "platform/system/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>

#include "core/errors.h"

namespace calvora::platform {
namespace {

constexpr int kCaughtSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kSignalCount = sizeof(kCaughtSignals) / sizeof(kCaughtSignals[0]);
constexpr std::size_t kLogCapacity = 64 * 1024;
constexpr std::size_t kAltStackSize = 64 * 1024;

// Everything the handler reads, prepared before it can run.
struct HandlerState {
  bool installed = false;
  bool folderOk = false;
  bool allowCoreDump = false;
  char folder[1024] = {};
  char version[256] = {};
  char platform[1024] = {};
  long utcOffset = 0;  // seconds east of UTC when the handler was installed
  struct sigaction previous[kSignalCount] = {};
  std::terminate_handler previousTerminate = nullptr;
  rlimit previousCoreLimit{};
  bool coreLimitSaved = false;
  void* altStack = nullptr;
  char log[kLogCapacity] = {};
  std::atomic<std::size_t> logSize{0};
  volatile sig_atomic_t reporting = 0;
};

HandlerState g_state;

void CopyText(char* out, std::size_t capacity, const std::string& text) {
  std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

// ---- Async-signal-safe formatting: a buffered writer onto a descriptor.

class Out {
 public:
  explicit Out(int fd) : fd_(fd) {}
  ~Out() { flush(); }
  Out& str(const char* s) {
    while (s && *s) ch(*s++);
    return *this;
  }
  Out& bytes(const char* s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) ch(s[i]);
    return *this;
  }
  Out& dec(long v, int width = 0) {
    char digits[24];
    int n = 0;
    unsigned long u = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    do {
      digits[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (v < 0) ch('-');
    for (int i = n; i < width; ++i) ch('0');
    while (n) ch(digits[--n]);
    return *this;
  }
  Out& hex(unsigned long v, int width) {
    for (int i = width - 1; i >= 0; --i) ch("0123456789ABCDEF"[(v >> (4 * i)) & 0xF]);
    return *this;
  }
  void flush() {
    std::size_t done = 0;
    while (done < n_) {
      ssize_t w = ::write(fd_, buf_ + done, n_ - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) break;
      done += static_cast<std::size_t>(w);
    }
    n_ = 0;
  }

 private:
  void ch(char c) {
    if (n_ == sizeof(buf_)) flush();
    buf_[n_++] = c;
  }
  int fd_;
  char buf_[1024];
  std::size_t n_ = 0;
};

// A path builder on a fixed buffer.
class PathText {
 public:
  PathText(char* out, std::size_t capacity) : out_(out), cap_(capacity) { out_[0] = '\0'; }
  PathText& str(const char* s) {
    while (s && *s && n_ + 1 < cap_) out_[n_++] = *s++;
    if (s && *s) overflow_ = true;
    out_[n_] = '\0';
    return *this;
  }
  PathText& dec(long v) {
    char digits[24];
    int n = 0;
    bool negative = v < 0;
    unsigned long u = negative ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    do {
      digits[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    char text[26];
    int k = 0;
    if (negative) text[k++] = '-';
    while (n) text[k++] = digits[--n];
    text[k] = '\0';
    return str(text);
  }
  bool ok() const { return !overflow_; }

 private:
  char* out_;
  std::size_t cap_;
  std::size_t n_ = 0;
  bool overflow_ = false;
};

long MillisecondsSinceBoot() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

struct CivilTime {
  long year;
  int month, day, hour, minute, second;
};

// Local time from the clock and the offset taken at installation (no time-zone look-up, which
// is not safe in a signal handler).
CivilTime LocalNow() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  long s = static_cast<long>(t.tv_sec) + g_state.utcOffset;
  long days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
  long rest = s - days * 86400;
  // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
  long z = days + 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  CivilTime c{};
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = yoe + era * 400 + (c.month <= 2 ? 1 : 0);
  c.hour = static_cast<int>(rest / 3600);
  c.minute = static_cast<int>(rest / 60 % 60);
  c.second = static_cast<int>(rest % 60);
  return c;
}

void Two(PathText& p, int v) {
  char d[3] = {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10), '\0'};
  p.str(d);
}

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (segmentation fault)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (arithmetic exception)";
    case SIGABRT: return "SIGABRT (abort)";
    case 0: return "unhandled exception";
    default: return "signal";
  }
}

const char* CodeName(int sig, int code) {
  switch (code) {
    case SI_USER: return "SI_USER (sent by a process)";
    case SI_TKILL: return "SI_TKILL (sent by a thread)";
    case SI_QUEUE: return "SI_QUEUE";
    case SI_KERNEL: return "SI_KERNEL";
    default: break;
  }
  if (sig == SIGSEGV) {
    if (code == SEGV_MAPERR) return "SEGV_MAPERR (address not mapped)";
    if (code == SEGV_ACCERR) return "SEGV_ACCERR (access not permitted)";
  } else if (sig == SIGBUS) {
    if (code == BUS_ADRALN) return "BUS_ADRALN (misaligned address)";
    if (code == BUS_ADRERR) return "BUS_ADRERR (no such physical address)";
    if (code == BUS_OBJERR) return "BUS_OBJERR (object error)";
  } else if (sig == SIGFPE) {
    if (code == FPE_INTDIV) return "FPE_INTDIV (integer divide by zero)";
    if (code == FPE_INTOVF) return "FPE_INTOVF (integer overflow)";
    if (code == FPE_FLTDIV) return "FPE_FLTDIV (floating-point divide by zero)";
    if (code == FPE_FLTOVF) return "FPE_FLTOVF (floating-point overflow)";
    if (code == FPE_FLTUND) return "FPE_FLTUND (floating-point underflow)";
    if (code == FPE_FLTRES) return "FPE_FLTRES (inexact result)";
    if (code == FPE_FLTINV) return "FPE_FLTINV (invalid operation)";
  } else if (sig == SIGILL) {
    if (code == ILL_ILLOPC) return "ILL_ILLOPC (illegal opcode)";
    if (code == ILL_PRVOPC) return "ILL_PRVOPC (privileged opcode)";
  }
  return "";
}

void WriteRegisters(Out& out, const void* context) {
  if (!context) return;
#if defined(__x86_64__)
  const auto* uc = static_cast<const ucontext_t*>(context);
  const greg_t* r = uc->uc_mcontext.gregs;
  struct Named {
    const char* name;
    int index;
  };
  static const Named kRegs[] = {{"RAX", REG_RAX}, {"RBX", REG_RBX}, {"RCX", REG_RCX}, {"RDX", REG_RDX},
                                {"RSI", REG_RSI}, {"RDI", REG_RDI}, {"RBP", REG_RBP}, {"RSP", REG_RSP},
                                {"R8", REG_R8},   {"R9", REG_R9},   {"R10", REG_R10}, {"R11", REG_R11},
                                {"R12", REG_R12}, {"R13", REG_R13}, {"R14", REG_R14}, {"R15", REG_R15},
                                {"RIP", REG_RIP}, {"EFL", REG_EFL}};
  out.str("\nRegisters:\n");
  for (const Named& n : kRegs)
    out.str(n.name).str(":").hex(static_cast<unsigned long>(r[n.index]), 16).str("\n");
#elif defined(__aarch64__)
  const auto* uc = static_cast<const ucontext_t*>(context);
  out.str("\nRegisters:\n");
  for (int i = 0; i < 31; ++i)
    out.str("X").dec(i).str(":").hex(uc->uc_mcontext.regs[i], 16).str("\n");
  out.str("SP:").hex(uc->uc_mcontext.sp, 16).str("\nPC:").hex(uc->uc_mcontext.pc, 16).str("\n");
#else
  (void)out;
#endif
}

// Calls f with each line of /proc/self/maps (without its line feed).
template <class F>
void ForEachMapping(F f) {
  int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  char chunk[4096];
  char line[512];
  std::size_t n = 0;
  for (;;) {
    ssize_t got = ::read(fd, chunk, sizeof(chunk));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      if (chunk[i] != '\n') {
        if (n + 1 < sizeof(line)) line[n++] = chunk[i];
        continue;
      }
      line[n] = '\0';
      f(line);
      n = 0;
    }
  }
  if (n) {
    line[n] = '\0';
    f(line);
  }
  ::close(fd);
}

// Reads a hexadecimal number at *p and moves past it.
unsigned long ReadHex(const char*& p) {
  unsigned long v = 0;
  for (;; ++p) {
    char c = *p;
    if (c >= '0' && c <= '9') v = v * 16 + static_cast<unsigned long>(c - '0');
    else if (c >= 'a' && c <= 'f') v = v * 16 + static_cast<unsigned long>(c - 'a' + 10);
    else return v;
  }
}

bool IsExecutableFileMapping(const char* line) {
  const char* perms = std::strchr(line, ' ');
  return perms && perms[1] && perms[2] && perms[3] == 'x' && std::strchr(line, '/');
}

// The module that holds the instruction that faulted, and the offset into its file.
void WriteFaultModule(Out& out, unsigned long pc) {
  if (!pc) return;
  ForEachMapping([&](const char* line) {
    const char* p = line;
    unsigned long start = ReadHex(p);
    if (*p++ != '-') return;
    unsigned long end = ReadHex(p);
    if (pc < start || pc >= end || !IsExecutableFileMapping(line)) return;
    while (*p && *p != ' ') ++p;  // the permissions
    while (*p == ' ') ++p;
    unsigned long offset = ReadHex(p);
    out.str("Fault module: ").str(std::strchr(line, '/')).str(" +0x").hex(pc - start + offset, 8).str("\n");
  });
}

// The executable mappings of the process.
void WriteModules(Out& out) {
  out.str("\nModule list:\n");
  ForEachMapping([&](const char* line) {
    if (IsExecutableFileMapping(line)) out.str(line).str("\n");
  });
}

unsigned long InstructionPointer(const void* context) {
  if (!context) return 0;
#if defined(__x86_64__)
  return static_cast<unsigned long>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  return static_cast<const ucontext_t*>(context)->uc_mcontext.pc;
#else
  return 0;
#endif
}

void WriteReport(int fd, int sig, int code, const void* address, const void* context,
                 const char* detail) {
  Out out(fd);
  CivilTime t = LocalNow();
  out.str("Calvora crash report\nVersion: ").str(g_state.version).str("\nPlatform: ").str(g_state.platform);
  out.str("\nSignal: ").dec(sig).str(" ").str(SignalName(sig));
  if (sig != 0) out.str("\nCode: ").dec(code).str(" ").str(CodeName(sig, code));
  if (detail && *detail) out.str("\nDetail: ").str(detail);
  out.str("\nFault address: 0x").hex(reinterpret_cast<unsigned long>(address), 16);
  out.str("\nDate:  ").dec(t.month, 2).str("-").dec(t.day, 2).str("-").dec(t.year, 4).str(", ");
  out.dec(t.hour, 2).str(":").dec(t.minute, 2).str(":").dec(t.second, 2).str("\n");
  WriteFaultModule(out, InstructionPointer(context));
  WriteRegisters(out, context);
  out.str("\nCall stack:\n");
  out.flush();
  void* frames[64];
  int depth = backtrace(frames, 64);
  backtrace_symbols_fd(frames, depth, fd);
  WriteModules(out);
  out.str("\nCore dump: ").str(g_state.allowCoreDump ? "left to the system" : "not written").str("\n\n");
  out.str(kCrashLogMarker);
  std::size_t logSize = g_state.logSize.load();
  out.bytes(g_state.log, logSize);
}

// Creates the report file and writes the report; returns false when no file could be made.
bool WriteReportFile(char* path, std::size_t capacity, int sig, int code, const void* address,
                     const void* context, const char* detail) {
  if (!g_state.folderOk) return false;
  CivilTime t = LocalNow();
  char base[64];
  PathText b(base, sizeof(base));
  b.str("VzCrashReport-");
  Two(b, t.month);
  b.str("-");
  Two(b, t.day);
  b.str("-").dec(t.year).str("--");
  Two(b, t.hour);
  Two(b, t.minute);
  Two(b, t.second);
  int fd = CreateUniqueFile(path, capacity, g_state.folder, base, "rpt");
  if (fd < 0) return false;
  WriteReport(fd, sig, code, address, context, detail);
  ::fsync(fd);
  ::close(fd);
  return true;
}

void DieOfSignal(int sig) {
  if (!g_state.allowCoreDump) prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  raise(sig);  // delivered when the handler returns (or at once when not blocked)
}

void CrashSignal(int sig, siginfo_t* info, void* context) {
  if (g_state.reporting) {  // a fault while reporting, or a second signal: just die
    DieOfSignal(sig);
    return;
  }
  g_state.reporting = 1;
  char path[1024];
  WriteReportFile(path, sizeof(path), sig, info ? info->si_code : 0, info ? info->si_addr : nullptr,
                  context, nullptr);
  DieOfSignal(sig);
}

void CrashTerminate() {
  char detail[256] = "no exception";
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const CalvoraError& x) {
      CopyText(detail, sizeof(detail), "error " + std::to_string(x.message()) + " raised outside every error frame");
    } catch (const std::exception& x) {
      CopyText(detail, sizeof(detail), std::string("uncaught exception: ") + x.what());
    } catch (...) {
      CopyText(detail, sizeof(detail), "uncaught exception of an unknown type");
    }
  }
  if (!g_state.reporting) {
    g_state.reporting = 1;
    char path[1024];
    WriteReportFile(path, sizeof(path), 0, 0, nullptr, nullptr, detail);
  }
  DieOfSignal(SIGABRT);
  std::abort();
}

void PrepareAltStack() {
  if (g_state.altStack) return;
  g_state.altStack = std::malloc(kAltStackSize);
  if (!g_state.altStack) return;
  stack_t ss{};
  ss.ss_sp = g_state.altStack;
  ss.ss_size = kAltStackSize;
  sigaltstack(&ss, nullptr);
}

void SetCoreLimit(bool allow) {
  rlimit r{};
  if (getrlimit(RLIMIT_CORE, &r) != 0) return;
  if (!g_state.coreLimitSaved) {
    g_state.previousCoreLimit = r;
    g_state.coreLimitSaved = true;
  }
  r.rlim_cur = allow ? r.rlim_max : 0;
  setrlimit(RLIMIT_CORE, &r);
}

long CurrentUtcOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace

bool InstallCrashHandler(const CrashHandlerConfig& config) {
  g_state.folderOk = EnsurePrivateFolder(config.folder);
  CopyText(g_state.folder, sizeof(g_state.folder), config.folder);
  CopyText(g_state.version, sizeof(g_state.version), config.versionText);
  CopyText(g_state.platform, sizeof(g_state.platform), config.platformText);
  g_state.allowCoreDump = config.allowCoreDump;
  g_state.utcOffset = CurrentUtcOffset();
  g_state.reporting = 0;
  SetCoreLimit(config.allowCoreDump);
  void* warm[2];
  backtrace(warm, 2);  // loads the unwinder now rather than inside the handler
  PrepareAltStack();
  if (!g_state.installed) {
    struct sigaction sa {};
    sa.sa_sigaction = CrashSignal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) sigaction(kCaughtSignals[i], &sa, &g_state.previous[i]);
    g_state.previousTerminate = std::set_terminate(CrashTerminate);
    g_state.installed = true;
  }
  return g_state.folderOk;
}

void UninstallCrashHandler() {
  if (!g_state.installed) return;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kCaughtSignals[i], &g_state.previous[i], nullptr);
  std::set_terminate(g_state.previousTerminate);
  if (g_state.coreLimitSaved) setrlimit(RLIMIT_CORE, &g_state.previousCoreLimit);
  g_state.coreLimitSaved = false;
  g_state.installed = false;
}

void SetCrashVersionText(const std::string& text) {
  CopyText(g_state.version, sizeof(g_state.version), text);
}

void AppendCrashLog(const char* text, std::size_t size) {
  std::size_t used = g_state.logSize.load();
  if (!text || used >= kLogCapacity) return;
  std::size_t n = size < kLogCapacity - used ? size : kLogCapacity - used;
  std::memcpy(g_state.log + used, text, n);
  g_state.logSize.store(used + n);
}

void ClearCrashLog() { g_state.logSize.store(0); }

std::string WriteCrashReportNow(int signal, const void* address) {
  char path[1024];
  if (!WriteReportFile(path, sizeof(path), signal, 0, address, nullptr, nullptr)) return {};
  return path;
}

std::string DescribePlatform() {
  std::string text;
  utsname u{};
  if (uname(&u) == 0)
    text = std::string(u.sysname) + " " + u.release + " " + u.version + " " + u.machine + "\n";
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(file);
    std::string line;
    bool found = false;
    while (std::getline(in, line)) {
      if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
      std::string name = line.substr(12);
      if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'')) name = name.substr(1, name.size() - 2);
      text += name + "\n";
      found = true;
      break;
    }
    if (found) break;
  }
  return text;
}

bool EnsurePrivateFolder(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') return false;
  for (std::size_t at = folder.find('/', 1); ; at = folder.find('/', at + 1)) {
    std::string part = folder.substr(0, at);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if ((st.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) return false;
  return true;
}

int CreateUniqueFile(char* out, std::size_t capacity, const char* folder, const char* base,
                     const char* extension, TickSource ticks) {
  if (!out || capacity == 0) return -1;
  for (int attempt = 0; attempt < 2000; ++attempt) {
    PathText p(out, capacity);
    p.str(folder).str("/").str(base).str("_").dec(ticks ? ticks() : MillisecondsSinceBoot());
    p.str(".").str(extension);
    if (!p.ok()) return -1;
    int fd = ::open(out, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
    timespec wait{0, 1000000};
    nanosleep(&wait, nullptr);
  }
  return -1;
}

}  // namespace calvora::platform
