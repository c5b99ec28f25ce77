#include "graphs/animation/animation_save.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/system/checked_files.h"
#include "platform/system/paths.h"
#include "core/errors.h"
#include "core/text/html_escape.h"
#include "core/user_services.h"
#include "graphs/graphs_services.h"
#include "ports/writers/animator.h"
#include "ports/writers/gif_writer.h"
#include "ports/writers/mng_writer.h"
#include "ports/writers/mov_writer.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

constexpr const char* kDialogTitle = "Save Animation";
constexpr const char* kGifComment = "Animation made by Calvora Zeziv";
constexpr int kGifColours = 256;

struct AnimationFile {
  std::unique_ptr<oAnimator> writer;
  std::string path;
  std::string page;  // the web page written for it, empty when none was
};
AnimationFile gFile;

const char* DefaultFileName(int format) {
  switch (format) {
    case kAnimationMng: return "Animation.mng";
    case kAnimationMovie: return "Animation.mov";
    case kAnimationGif: return "Animation.gif";
    default: return nullptr;
  }
}

const char* PageBodyLine(int format) {
  switch (format) {
    case kAnimationMng:
      return "<embed type=\"video/x-mng\" src=\"%s\" width=\"%d\" height=\"%d\">\n";
    case kAnimationMovie:
      return "<embed type=\"video/quicktime\" src=\"%s\" width=\"%d\" height=\"%d\">\n";
    case kAnimationGif: return "<img src=\"%s\" width=\"%d\" height=\"%d\">\n";
    default: return nullptr;
  }
}

std::string NamePart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The writer of the format.
std::unique_ptr<oAnimator> MakeWriter(int format) {
  switch (format) {
    case kAnimationMng: return std::make_unique<oMNGManager>();
    case kAnimationGif: return std::make_unique<oGifEncoder>();
    case kAnimationMovie: return std::make_unique<oMovEncoder>();
    default:
      CALVORA_INTERNAL_CHECK("Attempt to save animation in unsupported format");
      return nullptr;
  }
}

// The file name as the page's src attribute holds it: the characters that would end the
// attribute or start markup become entities, and those a browser reads as part of a link
// (a fragment, a query, an escape, a blank or a control) are percent-encoded, so that the
// page names exactly the file beside it.
std::string PageSource(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '%' || c == '#' || c == '?' || c == ' ' || c < 0x20 || c == 0x7F) {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    } else {
      encoded += ch;
    }
  }
  return EscapeHtmlUtf8(encoded);
}

// The page is replaced whole, but an existing page is replaced only when the user says so.
// Returns the page's path when it was written (empty otherwise); a page that cannot be
// written does not stop the animation.
std::string WritePage(int format, const std::string& path, int width, int height) {
  const std::string page = AnimationPagePath(path);
  if (FileExists(page) && !GetUserServices().AskReplaceFile(page)) return {};
  std::string text = AnimationPageText(format, NamePart(path), width, height);
  std::ofstream out(page, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return out ? page : std::string{};
}

// The page shows an animation that is not there when its writer failed: it goes too.
void RemovePage(const std::string& page) {
  if (!page.empty()) DeleteFileChecked(page);
}

bool Configure(oAnimator& writer, const std::string& path, int width, int height, float rate) {
  if (!writer.setFileName(path) || !writer.setSize(width, height) ||
      !writer.setFrameRate(rate))
    return false;
  if (auto* gif = dynamic_cast<oGifEncoder*>(&writer)) {
    gif->setColourCount(kGifColours);
    gif->setComment(kGifComment);
  }
  return true;
}

// A writer that failed is raised (with the file named) rather than left as a file that
// looks written, or as a Save that did nothing and said nothing.
[[noreturn]] void RaiseWriteFailure(const oAnimator& writer, const std::string& path) {
  if (!writer.errorMessage) SetErrorFileName(path.c_str());
  RaiseError(writer.errorMessage ? writer.errorMessage : kMsgNoSuchFile);
}

}  // namespace

float AnimationFrameRate(double speedValue) {
  long t = std::lround(speedValue);
  if (t == 0) return 10.0f;
  // Whole frames per second as the speed menu names them; the slowest speed (two seconds a
  // frame) keeps its fraction, which would otherwise become a rate of 0.
  long whole = 60 / t;
  return whole != 0 ? static_cast<float>(whole) : 60.0f / static_cast<float>(t);
}

std::string AnimationPageText(int format, const std::string& fileName, int width, int height) {
  const char* body = PageBodyLine(format);
  if (!body) return {};
  if (format == kAnimationMovie) height += 16;  // the movie player's control bar
  char line[4400];  // a name of 1024 characters, each at most 6 once escaped
  std::snprintf(line, sizeof line, body, PageSource(fileName).c_str(), width, height);
  std::string text = "<html>\n<title>Calvora Zeziv graphic animation file</title>\n<body>\n";
  text += line;
  text += "</body></html>";
  return text;
}

std::string AnimationPagePath(const std::string& animationPath) {
  std::size_t slash = animationPath.rfind('/');
  std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = animationPath.rfind('.');
  std::string stem = dot != std::string::npos && dot >= nameStart
                         ? animationPath.substr(0, dot)
                         : animationPath;
  return stem + ".html";
}

bool BeginAnimationFile(int format, int frameCount, const Zone& frame, double speedValue) {
  (void)frameCount;
  FinishAnimationFile(false);
  float rate = AnimationFrameRate(speedValue);
  const char* name = DefaultFileName(format);
  std::unique_ptr<oAnimator> writer = MakeWriter(format);
  if (!writer || !name) return false;
  std::string path = name;
  if (!GetUserServices().AskSavePath(kDialogTitle, path)) return false;
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  const std::string page = WritePage(format, path, width, height);
  if (!Configure(*writer, path, width, height, rate)) {
    RemovePage(page);
    return false;
  }
  if (writer->begin() <= 0) {
    RemovePage(page);
    RaiseWriteFailure(*writer, path);
  }
  gFile.writer = std::move(writer);
  gFile.path = path;
  gFile.page = page;
  return true;
}

void AddAnimationFrame(oPixMap& image) {
  if (gFile.writer && gFile.writer->addFrame(image) <= 0)
    RaiseWriteFailure(*gFile.writer, gFile.path);
}

void FinishAnimationFile(bool deleteFile) {
  if (!gFile.writer) return;
  std::unique_ptr<oAnimator> writer = std::move(gFile.writer);
  std::string path = std::move(gFile.path);
  std::string page = std::move(gFile.page);
  gFile = AnimationFile{};
  bool written = writer->finish() > 0;
  if (deleteFile) {
    writer.reset();
    DeleteFileChecked(path);
    RemovePage(page);
    return;
  }
  if (!written) {
    RemovePage(page);
    RaiseWriteFailure(*writer, path);
  }
}

bool AnimationFileOpen() { return gFile.writer != nullptr; }

std::string AnimationFilePath() { return gFile.path; }

}  // namespace calvora
