// The HTML crash page: the template with its five placeholders and its base marker filled in.
#pragma once
#include <string>
#include <string_view>

namespace calvora {

struct CrashPageFields {
  std::string productVersion;
  std::string platformInfo;
  std::string crashReport;
  std::string loggedInfo;
  std::string dumpfileInfo;
};

// The template with every "$productVersion$", "$platformInfo$", "$crashReport$",
// "$loggedInfo$" and "$dumpfileInfo$" replaced by the escaped field, and "<!-- BASE -->" by a
// base element naming templateFolder, so that the page's relative links reach the files
// beside the template. Inserted texts are never scanned again.
std::string FillCrashPage(std::string_view pageTemplate, const CrashPageFields& fields,
                          const std::string& templateFolder);

// Reads the template, fills it and writes the page to pagePath. Returns 1, or -1 when the
// template cannot be read or the page cannot be written.
int WriteCrashPage(const std::string& templatePath, const CrashPageFields& fields,
                   const std::string& pagePath);

}  // namespace calvora
