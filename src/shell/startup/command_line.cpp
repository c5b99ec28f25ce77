#include "shell/startup/command_line.h"

#include <filesystem>

#include "core/text/text_compare.h"

namespace calvora {
namespace {

constexpr std::size_t kMaxWord = 1027;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

SwitchKind SwitchNamed(std::string_view name) {
  if (EqualNoCase(name, "nosplash")) return SwitchKind::kNoSplash;
  if (EqualNoCase(name, "EMBEDDING")) return SwitchKind::kEmbedding;
  if (EqualNoCase(name, "register")) return SwitchKind::kRegister;
  if (EqualNoCase(name, "unregister")) return SwitchKind::kUnregister;
  return SwitchKind::kUnknown;
}

void AddWord(CommandLine& line, const std::string& word, const std::string& currentFolder) {
  switch (ClassifyWord(word)) {
    case SwitchKind::kNotASwitch: line.paths.push_back(MakeAbsolutePath(word, currentFolder)); break;
    case SwitchKind::kNoSplash: line.noSplash = true; break;
    case SwitchKind::kEmbedding: line.embedding = true; break;
    case SwitchKind::kRegister: line.registerSwitch = true; break;
    case SwitchKind::kUnregister: line.unregisterSwitch = true; break;
    case SwitchKind::kUnknown: break;
  }
}

}  // namespace

SwitchKind ClassifyWord(std::string_view word) {
  if (word.empty()) return SwitchKind::kNotASwitch;
  if (word.front() == '-') {
    word.remove_prefix(word.size() > 1 && word[1] == '-' ? 2 : 1);
    return SwitchNamed(word);
  }
  if (word.front() == '/') {
    SwitchKind kind = SwitchNamed(word.substr(1));
    return kind == SwitchKind::kUnknown ? SwitchKind::kNotASwitch : kind;
  }
  return SwitchKind::kNotASwitch;
}

std::string MakeAbsolutePath(const std::string& path, const std::string& currentFolder) {
  std::filesystem::path p(path);
  if (p.is_relative()) p = std::filesystem::path(currentFolder) / p;
  return p.lexically_normal().string();
}

CommandLine ParseCommandLineWords(const std::vector<std::string>& words,
                                  const std::string& currentFolder, const FileExistsFn& exists) {
  CommandLine line;
  if (words.empty()) return line;
  std::string joined;
  for (const auto& w : words) joined += (joined.empty() ? "" : " ") + w;
  if (!joined.empty() && exists(MakeAbsolutePath(joined, currentFolder))) {
    line.paths.push_back(MakeAbsolutePath(joined, currentFolder));
    return line;
  }
  for (const auto& w : words)
    if (!w.empty()) AddWord(line, w, currentFolder);
  return line;
}

std::size_t NextCommandLineWord(std::string& word, std::string_view text, std::size_t pos) {
  word.clear();
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos >= text.size()) return std::string_view::npos;
  bool quoted = text[pos] == '"';
  if (quoted) ++pos;
  while (pos < text.size()) {
    char c = text[pos];
    if (quoted ? c == '"' : IsBlank(c)) break;
    auto u = static_cast<unsigned char>(c);
    std::size_t n = (u >= 0x81 && u <= 0xFE && pos + 1 < text.size()) ? 2 : 1;
    if (word.size() + n <= kMaxWord) word.append(text.substr(pos, n));
    pos += n;
  }
  if (quoted && pos < text.size()) ++pos;  // past the closing quote
  return pos;
}

CommandLine ParseCommandLineText(std::string_view text, const std::string& currentFolder,
                                 const FileExistsFn& exists) {
  CommandLine line;
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  std::string rest(text.substr(start));
  if (rest.empty()) return line;
  if (exists(MakeAbsolutePath(rest, currentFolder))) {
    line.paths.push_back(MakeAbsolutePath(rest, currentFolder));
    return line;
  }
  std::string word;
  for (std::size_t pos = 0; (pos = NextCommandLineWord(word, rest, pos)) != std::string_view::npos;)
    if (!word.empty()) AddWord(line, word, currentFolder);
  return line;
}

}  // namespace calvora
