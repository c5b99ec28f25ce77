#include "shell/menus/key_translate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/desktop.h"
#include "platform/system/settings.h"
#include "shell/files/help_topics.h"
#include "platform/system/product_registry.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/dispatch.h"
#include "shell/menus/key_maps.h"
#include "shell/menus/key_names.h"
#include "shell/menus/menus.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;
using platform::KeyEvent;

struct RecordingTarget : KeyTarget {
  bool keystroke(int code) override {
    log.push_back("key " + std::to_string(code));
    return true;
  }
  bool deadKey(int character, int flags) override {
    log.push_back("dead " + std::to_string(character) + " " + std::to_string(flags));
    return acceptDead;
  }
  bool doubleByteChar(int code) override {
    log.push_back("dbcs " + std::to_string(code));
    return true;
  }
  bool acceptDead = true;
  std::vector<std::string> log;
};

KeyEvent Key(int vk, unsigned mods = 0, std::string text = "", int base = 0) {
  KeyEvent e;
  e.virtualKey = vk;
  e.modifiers = mods;
  e.text = std::move(text);
  e.baseChar = base;
  if (e.text.size() == 1) e.latinChar = static_cast<unsigned char>(e.text[0]);
  return e;
}

class KeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitKeyMaps();
    ResetKeyTranslation();
    platform::SetDesktopOpener([this](const std::string& target, bool) {
      opened.push_back(target);
      return true;
    });
  }
  void TearDown() override {
    platform::SetDesktopOpener(nullptr);
    ResetKeyTranslation();
    InitKeyMaps();
  }
  RecordingTarget target;
  std::vector<std::string> opened;
};

TEST_F(KeyTest, KeystrokeCodesOfTheModifiersAndEnter) {
  struct Case {
    KeyEvent event;
    int code;
  } cases[] = {
      {Key('2', platform::kModCtrl, "", '2'), 0x432},
      {Key('Z', platform::kModCtrl, "", 'z'), 0x47A},
      {Key('Z', platform::kModCtrl | platform::kModShift, "", 'Z'), 0x45A},
      {Key('A', 0, "a", 'a'), 'a'},
      {Key('A', platform::kModShift, "A", 'A'), 'A'},
      {Key(kVkReturn, 0, "\r"), 269},
      {Key(kVkReturn, platform::kModShift, "\r"), 333},
      {Key(kVkLeft), 284},
      {Key(kVkF1 + 1, platform::kModAlt), 0x200 + 385},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyDownToKeystroke(c.event), c.code) << c.code;
  KeyEvent keypadEnter = Key(kVkReturn, 0, "\r");
  keypadEnter.extended = true;
  EXPECT_EQ(KeyDownToKeystroke(keypadEnter), 259);
  keypadEnter.modifiers = platform::kModShift;
  EXPECT_EQ(KeyDownToKeystroke(keypadEnter), 323);
  EXPECT_EQ(KeyDownToKeystroke(Key(kVkShift, platform::kModShift)), 0);
  EXPECT_EQ(KeystrokeTable()[0x432], 0x7001u);
}

TEST_F(KeyTest, ATranslatedKeyGoesToTheTargetAndItsKeyUpIsSwallowed) {
  EXPECT_TRUE(HandleKeyDown(Key('2', platform::kModCtrl, "", '2'), &target));
  EXPECT_EQ(target.log, std::vector<std::string>{"key 1074"});
  EXPECT_TRUE(HandleKeyUp(Key('2')));
  EXPECT_FALSE(HandleKeyUp(Key(kVkShift)));
}

TEST_F(KeyTest, AKeyWithNoCommandTypesItsCharacter) {
  KeystrokeTable()['q'] = 0;
  EXPECT_FALSE(PreTranslateKeyDown(Key('Q', 0, "q", 'q'), &target));
  EXPECT_TRUE(target.log.empty());
  EXPECT_TRUE(HandleKeyDown(Key('Q', 0, "q", 'q'), &target));
  EXPECT_EQ(target.log, std::vector<std::string>{"key 113"});
  EXPECT_FALSE(HandleKeyUp(Key('Q')));
}

TEST_F(KeyTest, NothingIsTranslatedWhileABoxIsUp) {
  GetModalState().currentDialog = platform::kBoxIsUp;
  EXPECT_FALSE(HandleKeyDown(Key('2', platform::kModCtrl, "", '2'), &target));
  GetModalState().currentDialog = platform::kNoDialog;
  EXPECT_TRUE(target.log.empty());
  EXPECT_FALSE(HandleKeyDown(Key('A', 0, "a", 'a'), nullptr));
}

TEST_F(KeyTest, ADeadAccentThenALetterSendsTheLetter) {
  KeyEvent accent;
  accent.deadChar = 0xB4;
  EXPECT_TRUE(HandleKeyDown(accent, &target));
  EXPECT_TRUE(HandleKeyDown(Key('E', 0, "\xE9", 'e'), &target));
  EXPECT_EQ(target.log, (std::vector<std::string>{"dead 180 1", "key 101"}));
}

TEST_F(KeyTest, TheAccentPressedTwiceSendsNothing) {
  KeyEvent accent;
  accent.deadChar = 0xB4;
  HandleKeyDown(accent, &target);
  EXPECT_TRUE(HandleKeyDown(Key(kVkOem, 0, "\xB4"), &target));
  EXPECT_EQ(target.log, std::vector<std::string>{"dead 180 1"});
}

TEST_F(KeyTest, ARefusedAccentLeavesTheNextKeyAlone) {
  target.acceptDead = false;
  KeyEvent accent;
  accent.deadChar = 0xB4;
  HandleKeyDown(accent, &target);
  EXPECT_TRUE(HandleKeyDown(Key('E', 0, "e", 'e'), &target));
  EXPECT_EQ(target.log, (std::vector<std::string>{"dead 180 1", "key 101"}));
}

TEST_F(KeyTest, ADoubleByteCharacterArrivesOnce) {
  // U+D55C in the code page: lead 0xC7, trail 0xD1.
  EXPECT_TRUE(HandleKeyDown(Key(0, 0, "\xC7\xD1"), &target));
  EXPECT_EQ(target.log, std::vector<std::string>{"dbcs " + std::to_string(0xD1 << 8 | 0xC7)});
  target.log.clear();
  EXPECT_TRUE(RouteCharMessage(&target, 0xC7));
  EXPECT_TRUE(target.log.empty());
  EXPECT_TRUE(RouteCharMessage(&target, 0xD1));
  EXPECT_EQ(target.log, std::vector<std::string>{"dbcs " + std::to_string(0xD1 << 8 | 0xC7)});
}

TEST_F(KeyTest, F1OpensTheWebHelp) {
  const std::string settings = ::testing::TempDir() + "key-settings/";
  std::filesystem::create_directories(settings);
  platform::SetSettingsFoldersForTest(settings, settings);
  platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), kHelpSiteSetting,
                         "https://example.org/help/");
  EXPECT_FALSE(HandleKeyDown(Key(kVkF1), &target));
  EXPECT_FALSE(HandleKeyDown(Key(kVkF1, platform::kModShift), &target));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NE(opened[0].find("type=faq&lang=ko"), std::string::npos);
  EXPECT_NE(opened[1].find("type=userslib"), std::string::npos);
  EXPECT_EQ(opened[0].find("&ver="), std::string::npos);
  KeystrokeTable()[0x400 + 384] = 0x7001;
  EXPECT_TRUE(HandleKeyDown(Key(kVkF1, platform::kModCtrl), &target));
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(target.log.size() == 1 && target.log[0] == "key " + std::to_string(0x400 + 384));
  platform::SetSettingsFoldersForTest("", "");
}

TEST_F(KeyTest, TheKeyMapHoldsTheTypingDefaultsAndTheKeys) {
  const std::uint32_t* t = KeystrokeTable();
  EXPECT_EQ(t[0x20], 0x0F20u);
  EXPECT_EQ(t[0xFF], 0x0FFFu);
  EXPECT_EQ(t[0x14], 0u);  // no character: a key without a code of its own does nothing here
  EXPECT_EQ(t[298], 0x0F2Au);   // keypad *
  EXPECT_EQ(t[0x462], 0x0F02u); // Ctrl+B types its control character
  EXPECT_EQ(t[0x442], 0x0F02u); // Ctrl+Shift+B
  EXPECT_EQ(t[264], 0x6106u);
  EXPECT_EQ(t[269], 0x6641u);
  EXPECT_EQ(t[0x467], 0x7400u); // Ctrl+G: the 2D curve graph
  EXPECT_EQ(t[352], 0u);        // keypad digits type their digits as characters
}

// Every shortcut a menu shows is a key of the key map, and for the commands that send a
// command code it is that code.
TEST_F(KeyTest, EveryShortcutShownInTheMenusIsInTheKeyMap) {
  InitMainMenu();
  std::vector<MenuNode*> items;
  CollectItems(MainMenu(), items);
  int shortcuts = 0;
  for (MenuNode* item : items) {
    std::size_t at = item->text.find("\bCtrl+");
    if (at == std::string::npos) continue;
    ++shortcuts;
    char c = item->text[at + 6];
    int keystroke = 0x400 + ((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    std::uint32_t command = KeystrokeTable()[keystroke];
    EXPECT_NE(command, 0u) << item->id;
    const CommandRow* row = FindCommandRow(item->id);
    ASSERT_NE(row, nullptr);
    if (row->kind == CommandKind::kKeys) {
      EXPECT_EQ(command, static_cast<std::uint32_t>(row->args[0])) << item->id;
    }
  }
  EXPECT_EQ(shortcuts, 20);
  FreeMenus();
}

TEST_F(KeyTest, MalformedKeyMapsAreRefused) {
  std::uint32_t table[kKeystrokeTableSize] = {};
  EXPECT_FALSE(ParseKeystrokeTable("5000 1\n", table));
  EXPECT_FALSE(ParseKeystrokeTable("10-5 +1\n", table));
  EXPECT_FALSE(ParseKeystrokeTable("x y\n", table));
  EXPECT_TRUE(ParseKeystrokeTable("# only a comment\n0x10 0x20 # and a tail\n", table));
  EXPECT_EQ(table[0x10], 0x20u);
  std::vector<VirtualKeyEntry> keys;
  EXPECT_FALSE(ParseVirtualKeys("127 0x2E extended\n", keys));
}

TEST_F(KeyTest, KeystrokeNames) {
  EXPECT_EQ(KeystrokeName(0x432), "Ctrl 2");
  EXPECT_EQ(KeystrokeName(0x47A), "Ctrl Z");
  EXPECT_EQ(KeystrokeName(0x45A), "Ctrl Shift Z");
  EXPECT_EQ(KeystrokeName(0x200 + 384), "Alt F1");
  EXPECT_EQ(KeystrokeName(333), "Shift Return");
  EXPECT_EQ(KeystrokeName(259), "Enter");
  EXPECT_EQ(KeystrokeName(0x400 + '['), "Ctrl [");
  EXPECT_EQ(KeystrokeName(0x7F0), "");
}

}  // namespace
}  // namespace calvora
