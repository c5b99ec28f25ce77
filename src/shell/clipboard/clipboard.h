// The clipboard layer: a typed clipboard over the platform's MIME entries. Every copy
// writes through one nested clipboard write that collects one entry per kind (the first of
// a kind wins) and publishes them together at the end of the outermost write; every paste
// first probes which kinds are there, then reads text or a picture. Pictures carry the
// expression they show: a picture copied from an expression keeps its display-object
// encoding in its metafile's comments and in its PNG's "ExprEncoding" text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/clipboard/clipboard_display.h"

namespace calvora {

class WinUfo;

// What a copy is for (the kind changes nothing of the text written).
enum CopyKind : int { kCopyPicture = 0, kCopyPlainText = 1, kCopyEncodingText = 2,
                      kCopyPostScriptText = 16 };

// The kinds of data the program puts on the clipboard and reads back, in the order in
// which they are published.
enum class ClipKind : int {
  kNotebookText,  // the notebook's linear text, exact, for a paste back into a notebook
  kExpression,    // a display-object encoding
  kPlainText,     // text for every program: UTF-8, converted from the code page
  kMetafile,      // an enhanced metafile (our own pictures keep their expression in it)
  kPng,           // the picture for every program
  kEps,           // Encapsulated PostScript
};
inline constexpr const char* kMimeNotebookText = "application/x-calvora-notebook";
inline constexpr const char* kMimeExpression = "application/x-calvora-expression";
inline constexpr const char* kMimePlainText = "text/plain";
inline constexpr const char* kMimeMetafile = "image/x-emf";
inline constexpr const char* kMimePng = "image/png";
inline constexpr const char* kMimeEps = "application/postscript";
const char* MimeTypeOf(ClipKind kind);

// Flags of ProbeClipboard.
inline constexpr int kClipHasText = 1;
inline constexpr int kClipHasOwnExpression = 2;
inline constexpr int kClipHasPicture = 8;

struct ClipEntry {
  ClipKind kind;
  std::string bytes;  // text kinds other than plain text in the code page; plain text UTF-8
};

// The state of the clipboard layer.
struct ClipboardGlobals {
  int openWrites = 0;              // nested clipboard writes open now
  std::vector<ClipEntry> pending;  // what the open write has collected
  int pictureDpi = 72;             // resolution of pictures made for the clipboard
  bool bitmapTarget = false;       // the last copied picture went to a bitmap target
};
ClipboardGlobals& Clip();

// ---- write side
// Opens a clipboard write; the outermost starts an empty collection. True.
bool BeginClipboardWrite();
// Closes one; the outermost publishes what was collected (true when that worked) and leaves
// the clipboard alone when nothing was (false). Inner ones: true.
bool EndClipboardWrite();
// Adds an entry to the open write unless one of its kind is there already; outside a write
// it is published on its own.
void PutClipboardData(ClipKind kind, std::string bytes);
// Code-page text up to its NUL as plain text (converted to UTF-8), or as the kind asked for
// (notebook text, an encoding), kept as it is.
void PutClipboardText(std::string_view text, int copyKind = kCopyPlainText,
                      ClipKind kind = ClipKind::kPlainText);
// Puts a picture on the clipboard for the target kind, and renews the info window.
void CopyUfoToClipboard(WinUfo* picture, int copyKind);
// Renders an expression into a picture whose metafile carries its encoding. Raises 624 when
// the picture port can't be made, and what the encoding writer raised.
WinUfo* NewUfoFromExpr(eExpr* tree, const EditorColours& colours);
// The same into an existing picture, at the picture resolution that is current.
void RenderExprIntoUfo(WinUfo& picture, eExpr* tree, const EditorColours& colours);

// ---- read side
// Which kinds of data the clipboard offers (flags above).
int ProbeClipboard();
// The bytes of a kind as they were published (plain text as UTF-8); none when absent.
std::optional<std::string> GetClipboardData(ClipKind kind);
// The clipboard's text in the code page: plain text, else the notebook text or encoding;
// false (text unchanged) when there is none.
bool GetClipboardText(std::string* text);
// The expression a picture keeps, or a new empty paragraph.
eExpr* ExprFromUfo(WinUfo* picture);
// The expression in an encoding comment of the metafile (null when none reads).
eExpr* FindEncodingComment(const std::vector<std::uint8_t>& metafile);
// The expression in the bytes kept after a DIB's pixels (null when none).
eExpr* FindEncodingInDib(const std::vector<std::uint8_t>& dib);

}  // namespace calvora
