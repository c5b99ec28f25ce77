#include "platform/windows/key_event_qt.h"

#include <gtest/gtest.h>

namespace calvora::platform {
namespace {

TEST(KeyEvents, FromQtKeys) {
  KeyEvent enter = ToKeyEvent(Qt::Key_Enter, Qt::KeypadModifier, "\r");
  EXPECT_EQ(enter.virtualKey, kVkReturn);
  EXPECT_TRUE(enter.extended);
  KeyEvent ret = ToKeyEvent(Qt::Key_Return, Qt::ShiftModifier, "\r");
  EXPECT_FALSE(ret.extended);
  EXPECT_EQ(ret.modifiers, kModShift);
  KeyEvent ctrlZ = ToKeyEvent(Qt::Key_Z, Qt::ControlModifier, "\x1a");
  EXPECT_EQ(ctrlZ.virtualKey, 'Z');
  EXPECT_EQ(ctrlZ.baseChar, 'z');
  EXPECT_TRUE(ctrlZ.text.empty());
  EXPECT_EQ(ToKeyEvent(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "").baseChar, 'Z');
  EXPECT_EQ(ToKeyEvent(Qt::Key_2, Qt::ControlModifier, "").baseChar, '2');
  EXPECT_EQ(ToKeyEvent(Qt::Key_7, Qt::KeypadModifier, "7").virtualKey, kVkNumpad0 + 7);
  EXPECT_EQ(ToKeyEvent(Qt::Key_Asterisk, Qt::KeypadModifier, "*").virtualKey, kVkMultiply);
  KeyEvent left = ToKeyEvent(Qt::Key_Left, Qt::NoModifier, "");
  EXPECT_EQ(left.virtualKey, kVkLeft);
  EXPECT_TRUE(left.extended);
  EXPECT_EQ(ToKeyEvent(Qt::Key_F3, Qt::NoModifier, "").virtualKey, kVkF1 + 2);
}

TEST(KeyEvents, FromAQKeyEvent) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, "\r");
  KeyEvent e = ToKeyEvent(press);
  EXPECT_EQ(e.virtualKey, kVkReturn);
  EXPECT_TRUE(e.extended);
  EXPECT_TRUE(e.keypad);
  EXPECT_EQ(e.modifiers, kModShift);
  EXPECT_EQ(e.text, "\r");
}

TEST(KeyEvents, DeadKeysAndAccentedLetters) {
  KeyEvent dead = ToKeyEvent(Qt::Key_Dead_Acute, Qt::NoModifier, "");
  EXPECT_EQ(dead.deadChar, 0xB4);
  KeyEvent e = ToKeyEvent(Qt::Key_E, Qt::NoModifier, QString::fromUtf8("é"));
  EXPECT_EQ(e.latinChar, 0xE9);
  EXPECT_EQ(e.text, "\xE9");
  KeyEvent han = ToKeyEvent(0, Qt::NoModifier, QString::fromUtf8("한"));
  EXPECT_EQ(han.text, "\xC7\xD1");
  EXPECT_EQ(han.latinChar, 0);
}

TEST(KeyEvents, KeyNames) {
  EXPECT_EQ(VirtualKeyName(kVkF1, false), "F1");
  EXPECT_EQ(VirtualKeyName('A', false), "A");
  EXPECT_EQ(VirtualKeyName(kVkReturn, true), "Enter");
  EXPECT_EQ(VirtualKeyName(kVkReturn, false), "Return");
  EXPECT_EQ(VirtualKeyName(0x07, false), "");
}

}  // namespace
}  // namespace calvora::platform
