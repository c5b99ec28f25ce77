// The command table: each command of the interpreter named once, with its command code, the
// main-menu identifiers that send it (0 for none) and its flags. The code constants
// (kCode<Name>), the interpreter's code lists, the named actions that codes run and the
// dispatcher's rows for these menu items are all made from this one list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace calvora {

// What the interpreter does with a command code.
enum CommandFlag : std::uint8_t {
  kCmdGlobal = 1,     // runs with no notebook current (new, open, starter library, quit)
  kCmdNotebook = 2,   // carried out by the notebook layer
  kCmdNoChange = 4,   // leaves the notebook as it was: nothing is marked changed
  kCmdNamed = 8,      // runs the named action of the command's name
  kCmdMenuCalls = 16  // its menu item runs the named action itself instead of sending the code
};

// X(Name, code, menu, alsoMenu, flags)
#define CALVORA_COMMANDS(X)                                                              \
  /* Files and notebooks. */                                                             \
  X(StarterLibrary, 0x7566, 257, 0, kCmdGlobal | kCmdNamed)                              \
  X(NewNotebook, 0x7560, 259, 0, kCmdGlobal | kCmdNamed)                                 \
  X(OpenNotebook, 0x7561, 260, 0, kCmdGlobal | kCmdNamed)                                \
  X(CloseNotebook, 0x7562, 261, 0, kCmdNotebook | kCmdNamed)                             \
  X(SaveNotebook, 0x7563, 263, 0, kCmdNotebook | kCmdNamed | kCmdNoChange)               \
  X(SaveNotebookAs, 0x7568, 264, 0, kCmdNotebook | kCmdNamed | kCmdNoChange)             \
  X(RevertNotebook, 0x7567, 266, 0, kCmdNotebook | kCmdNamed)                            \
  X(PrintNotebook, 0x7564, 269, 0, kCmdNotebook | kCmdNamed | kCmdNoChange)              \
  X(QuitAll, 0x7565, 273, 0, kCmdGlobal | kCmdNamed)                                     \
  X(SaveAsWebPage, 0x7569, 0, 0, kCmdNotebook | kCmdNamed | kCmdNoChange)                \
  /* Edit commands and switches. */                                                      \
  X(BackspaceKey, 0x6106, 0, 0, 0)                                                       \
  X(Undo, 0x6111, 513, 0, 0)                                                             \
  X(Cut, 0x6113, 515, 0, 0)                                                              \
  X(Copy, 0x6114, 516, 0, 0)                                                             \
  X(Paste, 0x6115, 519, 0, 0)                                                            \
  X(Clear, 0x6116, 521, 0, 0)                                                            \
  X(CopyPicture, 0x6124, 517, 0, 0)                                                      \
  X(CopyEncoding, 0x6125, 518, 0, 0)                                                     \
  X(CopyPdf, 0x6126, 772, 0, 0)                                                          \
  X(SavePdf, 0x6127, 773, 0, 0)                                                          \
  X(CopySelectionPdf, 0x6128, 769, 0, 0)                                                 \
  X(SaveSelectionPdf, 0x6129, 770, 0, 0)                                                 \
  X(ToggleRuler, 0x6203, 0, 0, 0)                                                        \
  X(AutoSimplify, 0x6208, 8706, 11521, kCmdNotebook)                                     \
  X(AutoCasing, 0x6209, 8707, 11522, kCmdNotebook)                                       \
  X(TextFont, 0x6400, 523, 0, 0)                                                         \
  /* Selection and caret commands. */                                                    \
  X(SelectInside, 0x6300, 2049, 0, 0)                                                    \
  X(SelectOutside, 0x6301, 2050, 0, 0)                                                   \
  X(SelectStatement, 0x6302, 2054, 0, 0)                                                 \
  X(SelectFirst, 0x6303, 2051, 0, 0)                                                     \
  X(NextPlaceholder, 0x6304, 2052, 0, 0)                                                 \
  X(StepOut, 0x6305, 0, 0, 0)                                                            \
  X(SelectRelation, 0x6306, 2053, 0, 0)                                                  \
  X(SelectAll, 0x6307, 2055, 0, 0)                                                       \
  X(CaretLeft, 0x6310, 0, 0, 0)                                                          \
  X(CaretRight, 0x6311, 0, 0, 0)                                                         \
  X(CaretUp, 0x6312, 0, 0, 0)                                                            \
  X(CaretDown, 0x6313, 0, 0, 0)                                                          \
  X(LineStart, 0x6320, 0, 0, 0)                                                          \
  X(LineEnd, 0x6321, 0, 0, 0)                                                            \
  X(PageUp, 0x6330, 0, 0, 0)                                                             \
  X(PageDown, 0x6331, 0, 0, 0)                                                           \
  X(NotebookStart, 0x6340, 0, 0, 0)                                                      \
  X(NotebookEnd, 0x6341, 0, 0, 0)                                                        \
  /* Structure commands. */                                                              \
  X(Delete, 0x6602, 0, 0, 0)                                                             \
  X(MatrixRow, 0x6603, 7700, 0, 0)                                                       \
  X(MatrixColumn, 0x6604, 7701, 0, 0)                                                    \
  X(Outdent, 0x6631, 1793, 0, 0)                                                         \
  X(Indent, 0x6632, 1794, 0, 0)                                                          \
  X(NewStatement, 0x6641, 4353, 0, 0)                                                    \
  X(NewTextItem, 0x6642, 4354, 0, 0)                                                     \
  X(NewIndependence, 0x6643, 4357, 0, 0)                                                 \
  X(MakeRule, 0x6644, 4358, 0, 0)                                                        \
  X(NewDeclaration, 0x6645, 4356, 0, 0)                                                  \
  /* Insertions. */                                                                      \
  X(NumberCells, 0x5401, 0, 0, 0)                                                        \
  X(RandomNumber, 0x8000, 0, 0, 0)                                                       \
  X(NewtonSolve, 0x8007, 0, 0, 0)                                                        \
  X(SplitEquation, 0x8008, 0, 0, 0)                                                      \
  /* Notebook commands. */                                                               \
  X(Refresh, 0x7502, 2561, 8705, kCmdNotebook)                                           \
  X(TogglePalette, 0x7503, 0, 0, kCmdNotebook)                                           \
  X(PageBreak, 0x7504, 0, 0, kCmdNotebook)                                               \
  X(NewCaseTheory, 0x7505, 4359, 0, 0)                                                   \
  X(SetDefinition, 0x7506, 0, 0, 0)                                                      \
  X(GetInfo, 0x7507, 2574, 0, kCmdNotebook | kCmdNamed | kCmdNoChange)                   \
  X(MathFontDialog, 0x7508, 2567, 0, kCmdNotebook | kCmdNamed | kCmdMenuCalls)           \
  X(HideSelected, 0x750A, 1795, 0, kCmdNotebook)                                         \
  X(ShowSelected, 0x750B, 1797, 0, kCmdNotebook)                                         \
  X(SetDefinition2, 0x750D, 8961, 0, 0)                                                  \
  X(LockItem, 0x750E, 3841, 0, kCmdNotebook)                                             \
  X(NewTable, 0x7520, 0, 0, kCmdNotebook | kCmdNamed)                                    \
  X(IntegrateOde, 0x7521, 0, 0, kCmdNotebook)                                            \
  X(ReComputeAll, 0x7522, 11266, 0, 0)                                                   \
  /* Display digits: this code plus the digits (1-15) sets them. */                     \
  X(DisplayDigits, 0x7540, 0, 0, kCmdNotebook)                                           \
  /* Graphs. */                                                                          \
  X(NewGraph2D, 0x7400, 0, 0, kCmdNotebook)                                              \
  X(NewGraph3D, 0x7401, 0, 0, kCmdNotebook)                                              \
  X(NewPolarGraph, 0x7402, 0, 0, kCmdNotebook)                                           \
  X(NewParametricGraph, 0x7403, 0, 0, kCmdNotebook)                                      \
  X(NewSpaceCurve, 0x7404, 0, 0, kCmdNotebook)                                           \
  X(NewSurface, 0x7406, 0, 0, kCmdNotebook)                                              \
  X(NewContour, 0x7407, 0, 0, kCmdNotebook)                                              \
  X(NewImplicitGraph, 0x7408, 0, 0, kCmdNotebook)                                        \
  X(NewDensity, 0x7409, 0, 0, kCmdNotebook)                                              \
  X(NewVectorField, 0x740A, 0, 0, kCmdNotebook)                                          \
  X(NewPointPlot, 0x740B, 0, 0, kCmdNotebook)                                            \
  X(NewInequality, 0x740D, 0, 0, kCmdNotebook)                                           \
  X(NewParametricSurface, 0x740E, 0, 0, kCmdNotebook)                                    \
  X(NewCylindrical, 0x740F, 0, 0, kCmdNotebook)                                          \
  X(NewSlopeField, 0x7410, 0, 0, kCmdNotebook)                                           \
  X(AddCurve, 0x7441, 0, 0, kCmdNotebook)                                                \
  X(AddPoints, 0x7442, 0, 0, kCmdNotebook)                                               \
  X(AddPolar, 0x7443, 0, 0, kCmdNotebook)                                                \
  X(AddImplicit, 0x7444, 0, 0, kCmdNotebook)                                             \
  X(AddParametric, 0x7445, 0, 0, kCmdNotebook)                                           \
  X(AddRegion, 0x7446, 0, 0, kCmdNotebook)                                               \
  X(AddSurface, 0x7447, 0, 0, kCmdNotebook)                                              \
  X(AddContour, 0x7448, 0, 0, kCmdNotebook)                                              \
  X(AddLabel, 0x7449, 0, 0, kCmdNotebook)                                                \
  X(StartAnimation, 0x7461, 11781, 0, kCmdNotebook)                                      \
  X(StopAnimation, 0x7462, 11782, 0, kCmdNotebook)                                       \
  X(RedrawGraphs, 0x7481, 13313, 0, kCmdNotebook | kCmdNoChange)                         \
  /* The building blocks of graphs. */                                                   \
  X(BlockGraph2D, 0x7701, 4865, 0, kCmdNotebook)                                         \
  X(BlockGraph3D, 0x7702, 4866, 0, kCmdNotebook)                                         \
  X(BlockCurve, 0x7703, 4868, 0, kCmdNotebook)                                           \
  X(BlockSurface, 0x7704, 4869, 0, kCmdNotebook)                                         \
  X(BlockScatter, 0x7705, 4870, 0, kCmdNotebook)                                         \
  X(BlockContour, 0x7706, 4871, 0, kCmdNotebook)                                         \
  X(BlockVectorField, 0x7707, 4872, 0, kCmdNotebook)                                     \
  X(BlockGridLines, 0x7708, 4874, 0, kCmdNotebook)                                       \
  X(BlockAxes, 0x7709, 4875, 0, kCmdNotebook)                                            \
  X(BlockTag, 0x770A, 4876, 0, kCmdNotebook)

#define CALVORA_COMMAND_CODE(name, code, menu, alsoMenu, flags) \
  inline constexpr std::int32_t kCode##name = code;
CALVORA_COMMANDS(CALVORA_COMMAND_CODE)
#undef CALVORA_COMMAND_CODE

struct CommandInfo {
  std::string_view name;
  std::int32_t code;
  std::uint16_t menu;      // 0 when no menu item sends it
  std::uint16_t alsoMenu;  // a second menu item that sends it, or 0
  std::uint8_t flags;
};

#define CALVORA_COMMAND_INFO(name, code, menu, alsoMenu, flags) {#name, code, menu, alsoMenu, flags},
inline constexpr CommandInfo kCommandList[] = {CALVORA_COMMANDS(CALVORA_COMMAND_INFO)};
#undef CALVORA_COMMAND_INFO

// Each code, each name and each menu identifier is given once.
constexpr bool CommandListIsUnique() {
  constexpr std::size_t n = std::size(kCommandList);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const CommandInfo& a = kCommandList[i];
      const CommandInfo& b = kCommandList[j];
      if (a.code == b.code || a.name == b.name) return false;
      for (std::uint16_t m : {b.menu, b.alsoMenu})
        if (m && (m == a.menu || m == a.alsoMenu)) return false;
    }
  return true;
}
static_assert(CommandListIsUnique(), "a command code, name or menu is given twice");

// The command of that code, or null.
constexpr const CommandInfo* FindCommandByCode(std::int32_t code) {
  for (const CommandInfo& c : kCommandList)
    if (c.code == code) return &c;
  return nullptr;
}

constexpr bool CommandHasFlag(std::int32_t code, CommandFlag flag) {
  const CommandInfo* c = FindCommandByCode(code);
  return c && (c->flags & flag) != 0;
}

// The named action a code runs, or "" when it runs none.
constexpr std::string_view NamedActionOfCode(std::int32_t code) {
  const CommandInfo* c = FindCommandByCode(code);
  return c && (c->flags & kCmdNamed) ? c->name : std::string_view{};
}

// How many menu identifiers the list gives (each menu and second menu that is not 0).
constexpr std::size_t CommandListMenuCount() {
  std::size_t n = 0;
  for (const CommandInfo& c : kCommandList) n += (c.menu != 0) + (c.alsoMenu != 0);
  return n;
}

}  // namespace calvora
