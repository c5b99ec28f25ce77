// The guided lessons as data: each lesson is a list of start actions and, for each of its
// step dialogs, the actions carried out after the user continues past that step. The
// scripts are read from the resource "lessons/scripts.txt" (its head tells the notation).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

enum class LessonActionKind {
  kPause,           // one pause
  kKey,             // one command code (code)
  kType,            // the characters of text, no pause between them
  kTypeEach,        // the characters of text, each followed by a pause
  kCall,            // an engine command on the selection (text: its name)
  kClearSelection,
  kRemember,        // remembered node `code` := the first selected node
  kSelect,          // remembered node `code` added to the selection, looked up again
  kSwitch,          // a working switch (text: "simplify", "casing", "fortran", "ripple"; code 0/1)
  kRestore,         // every switch the lesson changed put back
  kRefresh,         // the notebook refreshed
  kShow,            // a display theory of the items in text, shown by the next step's live view
  kGraph,           // the graph command (code: what << 8 | kind)
  kSelectGraph,     // the graph this lesson made added to the selection, while the notebook holds it
  kRuleKind,        // the first selected node, when it is a rule, made a Simplify rule
  kWildcard,        // in remembered node `code`, every name text replaced by its wildcard
  kShowDetails,     // the lesson's graph shows its plot items
  kSelectLastItem,  // the lesson's graph's last item added to the selection
  kSelectOtherSide, // the other side of the relation or rule the first selected node lies in, selected alone
  kMakeRed,         // remembered node `code`, when it is a curve plot item, drawn red
};

struct LessonAction {
  LessonActionKind kind = LessonActionKind::kPause;
  std::int32_t code = 0;
  std::string text;
};

struct LessonStep {
  int dialogId = 0;
  std::vector<LessonAction> actions;
};

struct LessonScript {
  std::string name;  // "A1"
  int commandId = 0;
  std::vector<LessonAction> start;
  std::vector<LessonStep> steps;
};

// Reads scripts in the notation of "lessons/scripts.txt"; false (with the line and what is
// wrong in `error`) for text it cannot read.
bool ParseLessonScripts(std::string_view text, std::vector<LessonScript>& out, std::string* error = nullptr);
// The program's lessons, read once from the resource.
std::span<const LessonScript> LessonScripts();
const LessonScript* FindLesson(std::string_view name);

// The engine commands a script may call by name.
bool IsLessonCommandName(std::string_view name);

}  // namespace calvora
