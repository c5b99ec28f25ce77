#include "core/text/language_class.h"

#include <cstring>
#include <string>

#include "core/text/resstrings.h"

namespace calvora {
namespace {

char gLanguageClass = 0;  // 0 until message 564 is read

}  // namespace

char LanguageClassOf(const char* code) {
  static const struct {
    const char* codes;
    char cls;
  } kClasses[] = {
      {"cn en gb id ms ", 'r'},
      {"pt es fr it de da ga gd no tl bz qb ", 'w'},
      {"ja ", 'j'},
      {"ch ko zh th ", 'a'},
      {"el ru hu sl ", 'x'},
  };
  if (!code || !code[0] || !code[1]) return 'w';
  std::string two{code[0], code[1], ' '};
  for (const auto& row : kClasses)
    if (std::strstr(row.codes, two.c_str())) return row.cls;
  return 'w';
}

char GetLanguageClass() {
  if (!gLanguageClass) gLanguageClass = LanguageClassOf(GetResString(564));
  return gLanguageClass;
}

void SetLanguageClass(char languageClass) { gLanguageClass = languageClass; }

}  // namespace calvora
