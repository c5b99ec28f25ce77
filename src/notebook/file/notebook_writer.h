// The whole notebook file: the version line, the window line, the settings record and the
// body (scrambled between the lock records when the notebook has a lock key), then "~e".
#pragma once
#include <string>
#include "message_numbers.h"

namespace calvora {

struct Notebook;
class oOStream;

// The window's place and the view's scroll state, as the window line keeps them.
struct WindowPlacement {
  int top = 143, left = 5, height = 289, width = 549;
  int vScroll = 0, vRange = 0, hScroll = 0, hRange = 0;
};

// 300 for a locked notebook or one holding vector fields, tags or scatter plots of pairs;
// 200 otherwise.
int MinReaderVersion(const Notebook& notebook);
// The program's version as the file writes it (360 for "3.6.0").
int ProgramVersion();
// Writes the notebook to out; placement null writes the window line of no view. The writer's
// notes (821) are shown by the caller from WriterNotes().
void WriteNotebook(oOStream& out, const WindowPlacement* placement, Notebook& notebook);
// The notebook's file text.
std::string NotebookFileText(Notebook& notebook);

}  // namespace calvora
