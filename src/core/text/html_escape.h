// Texts written into HTML pages: the characters that would start markup or end an attribute
// become character references.
#pragma once
#include <string>
#include <string_view>

namespace calvora {

// What EscapeHtmlUtf8 writes as references besides & < > and ".
struct HtmlEscaping {
  // ' as &#39;, for texts that may stand in single-quoted attributes.
  bool apostrophe = true;
  // Every code point past ASCII: U+00A0 to U+00FF by its HTML 4 name, the others by number,
  // for pages whose readers may not take the text's encoding. Off, such bytes stay as they are.
  bool beyondAscii = false;
};

// UTF-8 text with & < > " (and what `how` adds) written as character references.
std::string EscapeHtmlUtf8(std::string_view text, HtmlEscaping how = {});

}  // namespace calvora
