// The class of the user interface's language: 'r' (the languages written in Roman letters that
// keep the program's own fonts), 'w' (western languages), 'j' (Japanese), 'a' (the other East
// Asian languages) or 'x' (Greek, Cyrillic and central European).
#pragma once

namespace calvora {

// The class of the interface language, from the first two characters of message 564; read the
// first time it is asked and fixed for the run.
char GetLanguageClass();
// The class of a locale code (the rule itself).
char LanguageClassOf(const char* code);
// Puts another class in force (a test of another interface language); 0 reads message 564
// again when next asked.
void SetLanguageClass(char languageClass);

}  // namespace calvora
