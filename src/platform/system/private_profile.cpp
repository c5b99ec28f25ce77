#include "platform/system/private_profile.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace calvora::platform {
namespace {

std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::vector<std::string> ReadLines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// Splits a "key=value" line; false for comments and lines without '='.
bool SplitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return false;
  auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return true;
}

std::string Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

// Index range [begin, end) of the lines of the first section named `section` (its header
// at begin - 1); begin = 0 when there is none.
std::pair<std::size_t, std::size_t> FindSection(const std::vector<std::string>& lines,
                                                std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionOf(lines[i]);
    if (!name || !SameText(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionOf(lines[end])) ++end;
    return {i + 1, end};
  }
  return {0, 0};
}

bool WriteLines(const std::vector<std::string>& lines, const std::string& file) {
  std::string temp = file + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << line << "\r\n";
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view fallback, const std::string& file) {
  auto lines = ReadLines(file);
  auto [begin, end] = FindSection(lines, section);
  for (std::size_t i = begin; begin != 0 && i < end; ++i) {
    std::string_view k, v;
    if (SplitEntry(lines[i], k, v) && SameText(k, key)) return Unquote(v);
  }
  while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t'))
    fallback.remove_suffix(1);
  return std::string(fallback);
}

std::vector<std::string> GetPrivateProfileSectionNames(const std::string& file) {
  std::vector<std::string> names;
  for (const auto& line : ReadLines(file))
    if (auto name = SectionOf(line)) names.emplace_back(*name);
  return names;
}

std::vector<std::string> GetPrivateProfileKeys(std::string_view section, const std::string& file) {
  std::vector<std::string> keys;
  auto lines = ReadLines(file);
  auto [begin, end] = FindSection(lines, section);
  for (std::size_t i = begin; begin != 0 && i < end; ++i) {
    std::string_view k, v;
    if (SplitEntry(lines[i], k, v)) keys.emplace_back(k);
  }
  return keys;
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& file) {
  auto lines = ReadLines(file);
  auto [begin, end] = FindSection(lines, section);
  if (!key) {
    if (begin == 0) return true;
    lines.erase(lines.begin() + static_cast<long>(begin - 1), lines.begin() + static_cast<long>(end));
    return WriteLines(lines, file);
  }
  std::string entry = std::string(*key) + "=" + std::string(value.value_or(""));
  if (begin == 0) {
    if (!value) return true;
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
    return WriteLines(lines, file);
  }
  for (std::size_t i = begin; i < end; ++i) {
    std::string_view k, v;
    if (!SplitEntry(lines[i], k, v) || !SameText(k, *key)) continue;
    if (value) lines[i] = entry;
    else lines.erase(lines.begin() + static_cast<long>(i));
    return WriteLines(lines, file);
  }
  if (!value) return true;
  // After the section's last entry, before the blank lines that separate it from the next.
  std::size_t at = end;
  while (at > begin && Trim(lines[at - 1]).empty()) --at;
  lines.insert(lines.begin() + static_cast<long>(at), entry);
  return WriteLines(lines, file);
}

}  // namespace calvora::platform
