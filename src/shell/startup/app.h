// The application object: one for the whole run, from start-up to the last byte freed.
#pragma once
#include <deque>
#include <string>
#include <vector>

namespace calvora {

// The clipboard formats the application object registers, in the order it keeps them.
enum class AppClipboardFormat {
  kExpression,  // "Calvora Zeziv Expression"
  kNative,
  kOwnerLink,
  kObjectLink,
  kEmbeddedObject,
  kEmbedSource,
  kLinkSource,
  kObjectDescriptor,
  kLinkSourceDescriptor,
  kFileName,
  kFileNameW,
  kRichTextFormat,
  kRichEditTextAndObjects,
  kOfficeDrawingShape,
  kEncapsulatedPostscript,
  kAdobeAi3,
  kMathTypeEf,
  kCount
};

// A file to open at start (or handed over by a later instance).
struct QueuedFile {
  std::string path;        // in the program's code page
  std::string nativePath;  // as the file system names it (UTF-8), absolute
};

class CVzApp {
 public:
  CVzApp();
  // Shutdown: everything start-up made, in the fixed order.
  ~CVzApp();
  CVzApp(const CVzApp&) = delete;
  CVzApp& operator=(const CVzApp&) = delete;

  // Start-up. `args` are the command-line words after the program's name. True to go on;
  // false ends the program at once with exitCodeOnEnd().
  bool fInitApplication(const std::vector<std::string>& args);
  int exitCodeOnEnd() const { return exitCodeOnEnd_; }

  // The number of one of the 17 clipboard formats registered at construction.
  unsigned clipboardFormat(AppClipboardFormat which) const {
    return clipboardFormats_[static_cast<int>(which)];
  }

  bool isEmbedded() const;
  // The program's text is in a double-byte code page (CP949): always true here.
  bool dbcsSystem() const { return true; }
  bool isRunning() const { return running_; }
  void setRunning() { running_ = true; }

  // Takes the switches and paths of the command line.
  void parseCommandLine(const std::vector<std::string>& args);
  // Appends a file (its native, absolute path) to the queue.
  void queueFile(const std::string& nativePath);
  const std::deque<QueuedFile>& queuedFiles() const { return queuedFiles_; }

  // True when an instance that is already running took over the queued files.
  bool handOffToRunningInstance();
  // Opens each queued file (a new notebook when none was queued).
  void openQueuedFiles();
  // Opens the queued files that arrived from later instances (keeps the queue otherwise).
  void openHandedOffFiles();
  // Opens one file (null: a new notebook) under an error frame; false when an error was
  // raised (it has been shown).
  bool openFile(const char* path);

  // The optional resource library named by the value "VZMRES" (user, then machine): this
  // system has no loadable resource libraries, so the name is only noted.
  bool loadResourceLibrary();
  const std::string& resourceLibrary() const { return resourceLibrary_; }

 private:
  bool initSteps();
  bool registrationSwitches();
  bool initUnderErrorFrame();
  void shutdownModules();

  bool registerSwitch_ = false;
  bool unregisterSwitch_ = false;
  bool running_ = false;
  bool errorEnvMade_ = false;
  bool timerHeld_ = false;
  bool stringPoolMade_ = false;
  int exitCodeOnEnd_ = 1;
  int primaryButtonKey_ = 1;
  std::string commandLine_;
  std::string resourceLibrary_;
  std::deque<QueuedFile> queuedFiles_;
  unsigned clipboardFormats_[static_cast<int>(AppClipboardFormat::kCount)] = {};
};

// The one application object, null before it is made and after it is gone.
CVzApp* GetApp();
void SetApp(CVzApp* app);

// Destroys the application object and clears the pointer.
void DeleteApplication();

}  // namespace calvora
