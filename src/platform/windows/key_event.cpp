#include <QGuiApplication>
#include <QKeySequence>

#include "platform/system/codepage.h"
#include "platform/windows/key_event_qt.h"

namespace calvora::platform {
namespace {

struct KeyPair {
  int qt;
  int vk;
};

constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, kVkBack},  {Qt::Key_Tab, kVkTab},        {Qt::Key_Backtab, kVkTab},
    {Qt::Key_Clear, kVkClear},     {Qt::Key_Return, kVkReturn},  {Qt::Key_Enter, kVkReturn},
    {Qt::Key_Shift, kVkShift},     {Qt::Key_Control, kVkControl}, {Qt::Key_Alt, kVkMenu},
    {Qt::Key_AltGr, kVkMenu},      {Qt::Key_Pause, kVkPause},    {Qt::Key_CapsLock, kVkCapital},
    {Qt::Key_Escape, kVkEscape},   {Qt::Key_Space, kVkSpace},    {Qt::Key_PageUp, kVkPrior},
    {Qt::Key_PageDown, kVkNext},   {Qt::Key_End, kVkEnd},        {Qt::Key_Home, kVkHome},
    {Qt::Key_Left, kVkLeft},       {Qt::Key_Up, kVkUp},          {Qt::Key_Right, kVkRight},
    {Qt::Key_Down, kVkDown},       {Qt::Key_Insert, kVkInsert},  {Qt::Key_Delete, kVkDelete},
    {Qt::Key_Meta, kVkLWin},       {Qt::Key_Super_L, kVkLWin},   {Qt::Key_Super_R, kVkRWin},
    {Qt::Key_Menu, kVkApps},       {Qt::Key_NumLock, kVkNumLock}, {Qt::Key_ScrollLock, kVkScroll},
};

constexpr KeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, kVkMultiply}, {Qt::Key_Plus, kVkAdd},       {Qt::Key_Comma, kVkSeparator},
    {Qt::Key_Minus, kVkSubtract},    {Qt::Key_Period, kVkDecimal}, {Qt::Key_Slash, kVkDivide},
};

// Dead keys and the Windows-1252 accent each waits to put on a letter.
constexpr KeyPair kDeadKeys[] = {
    {Qt::Key_Dead_Grave, 0x60},      {Qt::Key_Dead_Acute, 0xB4},     {Qt::Key_Dead_Circumflex, 0x5E},
    {Qt::Key_Dead_Tilde, 0x7E},      {Qt::Key_Dead_Diaeresis, 0xA8}, {Qt::Key_Dead_Cedilla, 0xB8},
    {Qt::Key_Dead_Abovering, 0xB0},
};

bool IsNavigation(int vk) {
  return vk == kVkPrior || vk == kVkNext || vk == kVkEnd || vk == kVkHome || vk == kVkLeft ||
         vk == kVkUp || vk == kVkRight || vk == kVkDown || vk == kVkInsert || vk == kVkDelete ||
         vk == kVkClear;
}

int LatinByte(const QString& text) {
  if (text.size() != 1) return 0;
  char16_t c = text.at(0).unicode();
  for (int b = 0x20; b < 0x100; ++b)
    if (b != 0x7F && Cp1252ToUnicode(static_cast<unsigned char>(b)) == c) return b;
  return c < 0x20 ? c : 0;
}

unsigned ModifiersOf(Qt::KeyboardModifiers m) {
  unsigned out = 0;
  if (m & Qt::ShiftModifier) out |= kModShift;
  if (m & Qt::ControlModifier) out |= kModCtrl;
  if (m & Qt::AltModifier) out |= kModAlt;
  return out;
}

}  // namespace

int VirtualKeyOf(int qtKey, bool keypad) {
  if (keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kVkNumpad0 + (qtKey - Qt::Key_0);
    for (const KeyPair& p : kKeypadKeys)
      if (p.qt == qtKey) return p.vk;
  }
  for (const KeyPair& p : kNamedKeys)
    if (p.qt == qtKey) return p.vk;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kVkF1 + (qtKey - Qt::Key_F1);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  if (qtKey > 0x20 && qtKey < 0x7F) return kVkOem;
  return 0;
}

int QtKeyOf(int virtualKey, bool keypad) {
  if (keypad) {
    if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9) return Qt::Key_0 + (virtualKey - kVkNumpad0);
    for (const KeyPair& p : kKeypadKeys)
      if (p.vk == virtualKey) return p.qt;
    if (virtualKey == kVkReturn) return Qt::Key_Enter;
  }
  for (const KeyPair& p : kNamedKeys)
    if (p.vk == virtualKey) return p.qt;
  if (virtualKey >= kVkF1 && virtualKey <= kVkF24) return Qt::Key_F1 + (virtualKey - kVkF1);
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    return virtualKey;
  return 0;
}

KeyEvent ToKeyEvent(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  KeyEvent e;
  e.keypad = modifiers & Qt::KeypadModifier;
  e.virtualKey = VirtualKeyOf(qtKey, e.keypad);
  e.modifiers = ModifiersOf(modifiers);
  e.extended = (IsNavigation(e.virtualKey) && !e.keypad) || (qtKey == Qt::Key_Enter) ||
               (e.keypad && qtKey == Qt::Key_Slash);
  for (const KeyPair& p : kDeadKeys)
    if (p.qt == qtKey) e.deadChar = p.vk;
  if (e.deadChar) return e;
  QString typed = text;
  // With Ctrl or Alt the window system may type a control character: the program reads the
  // key itself then.
  if (!typed.isEmpty() && typed.at(0).unicode() < 0x20 && qtKey != Qt::Key_Return &&
      qtKey != Qt::Key_Enter && qtKey != Qt::Key_Tab && qtKey != Qt::Key_Backspace &&
      qtKey != Qt::Key_Escape)
    typed.clear();
  e.text = Utf8ToAnsi(typed.toStdString());
  e.latinChar = LatinByte(typed);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    e.baseChar = (modifiers & Qt::ShiftModifier) ? qtKey : qtKey - 'A' + 'a';
  else if (qtKey >= 0x20 && qtKey < 0x7F)
    e.baseChar = qtKey;
  return e;
}

KeyEvent ToKeyEvent(const QKeyEvent& event) {
  return ToKeyEvent(event.key(), event.modifiers(), event.text());
}

std::string VirtualKeyName(int virtualKey, bool extended) {
  int qtKey = 0;
  if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9) {
    qtKey = Qt::Key_0 + (virtualKey - kVkNumpad0);
  } else if (virtualKey >= kVkF1 && virtualKey <= kVkF24) {
    qtKey = Qt::Key_F1 + (virtualKey - kVkF1);
  } else if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
    qtKey = virtualKey;
  } else {
    for (const KeyPair& p : kKeypadKeys)
      if (p.vk == virtualKey) qtKey = p.qt;
    for (const KeyPair& p : kNamedKeys)
      if (p.vk == virtualKey && !qtKey) qtKey = p.qt;
    if (virtualKey == kVkReturn && extended) qtKey = Qt::Key_Enter;
  }
  if (!qtKey) return {};
  QString name = QKeySequence(qtKey).toString(QKeySequence::NativeText);
  bool onKeypad = (virtualKey >= kVkNumpad0 && virtualKey <= kVkDivide) || (virtualKey == kVkReturn && extended);
  if (onKeypad && virtualKey != kVkReturn) name = "Num " + name;
  return Utf8ToAnsi(name.toStdString());
}

namespace {
std::optional<unsigned> g_testModifiers;
}  // namespace

void SetModifiersForTest(std::optional<unsigned> held) { g_testModifiers = held; }

unsigned QueryKeyboardModifiers() {
  if (g_testModifiers) return *g_testModifiers;
  if (!QGuiApplication::instance()) return 0;
  return ModifiersOf(QGuiApplication::queryKeyboardModifiers());
}

}  // namespace calvora::platform
