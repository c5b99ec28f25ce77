// Dialog templates: the layout of a modal dialog, read from the text resources
// "dialogs/<id>.txt" (resources/dialogs/). No Qt type in sight; the dialog host builds its
// window from a template, the dialog code reads control rectangles from it.
//
// Format (one entry a line; blank lines and lines whose first non-blank is '#' are ignored):
//
//   DIALOG id "caption" width height
//     the dialog: its resource id, its caption, the size of its client area in dialog units
//   CONTROL id class "text" x y width height [style ...]
//     one control, in tab order; rectangle in dialog units in the client area. Classes:
//       button     push button (style "default": the default button)
//       check      check box (style "3state": has the indeterminate third state)
//       radio      radio button; consecutive radios form one group, in which a press
//                  checks the one pressed and unchecks the others (style "group":
//                  starts a new group within a run)
//       static     static text (styles "center", "right")
//       group      group box with its caption
//       edit       edit field (styles "multiline", "readonly", "password", "number")
//       combo      drop-down list drawn by its owner; height is the dropped-down height
//       list       list box (style "ownerdraw": a list control whose owner draws entries)
//       otherport  an expression view drawn by the dialog
//       arrow      an arrow button
//     styles valid for every class: "disabled", "hidden"
//   END
//     closes the dialog; nothing may follow
//
// Texts are UTF-8 between double quotes (they become code page text); \" stands for a
// quote, \\ for a backslash and \n for a line break. Numbers are decimal. Ids are unique in
// a dialog; id -1 marks a control that the program never addresses (labels, frames).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/zone.h"

namespace calvora::platform {

enum class ControlClass { kButton, kCheck, kRadio, kStatic, kGroup, kEdit, kCombo, kList,
                          kOtherPort, kArrow };

// Style bits of a control.
inline constexpr unsigned kStyleDefault = 1u << 0;
inline constexpr unsigned kStyleDisabled = 1u << 1;
inline constexpr unsigned kStyleHidden = 1u << 2;
inline constexpr unsigned kStyleGroup = 1u << 3;
inline constexpr unsigned kStyle3State = 1u << 4;
inline constexpr unsigned kStyleCenter = 1u << 5;
inline constexpr unsigned kStyleRight = 1u << 6;
inline constexpr unsigned kStyleMultiline = 1u << 7;
inline constexpr unsigned kStyleReadOnly = 1u << 8;
inline constexpr unsigned kStylePassword = 1u << 9;
inline constexpr unsigned kStyleNumber = 1u << 10;
inline constexpr unsigned kStyleOwnerDraw = 1u << 11;

struct ControlTemplate {
  int id = -1;
  ControlClass cls = ControlClass::kStatic;
  std::string text;  // code page text
  Zone rect;         // dialog units, client coordinates (left, top, right, bottom)
  unsigned style = 0;
};

struct DialogTemplate {
  int id = 0;
  std::string caption;  // code page text
  int width = 0;        // client area, dialog units
  int height = 0;
  std::vector<ControlTemplate> controls;

  // The control with that id, or null.
  const ControlTemplate* find(int id) const;
};

// Parses a template text; false (with a reason naming the line) when it is malformed.
bool ParseDialogTemplate(std::string_view text, DialogTemplate& out, std::string* error = nullptr);
// Reads the template of dialog `id` from the embedded resource "dialogs/<id>.txt"; false
// when there is none or it is malformed (a malformed one also reports an internal check).
bool LoadDialogTemplate(int id, DialogTemplate& out);

// The class word of the format ("button" ...), and back (false for an unknown word).
const char* ControlClassName(ControlClass cls);
bool ControlClassFromName(std::string_view word, ControlClass& out);

}  // namespace calvora::platform
