// Save as Web Page: the current notebook published into a folder the user chooses, as a copy
// in the web-notebook format (".zrv"), the page that embeds it (".html") and the ".htaccess"
// line that declares its content type. The notebook keeps its own path and its changed flag;
// no file that is there already is replaced without asking, and an ".htaccess" that is there
// only gains the line when it lacks it.
#pragma once

namespace calvora {

void SaveAsWebPageCmd();

}  // namespace calvora
