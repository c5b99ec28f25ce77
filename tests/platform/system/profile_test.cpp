#include "platform/system/private_profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace calvora::platform {
namespace {

class PrivateProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/calvora-profile-XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    file_ = pattern;
  }
  void TearDown() override { std::remove(file_.c_str()); }

  void write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string read() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string get(const char* section, const char* key, const char* fallback = "none") {
    return GetPrivateProfileString(section, key, fallback, file_);
  }

  std::string file_;
};

TEST_F(PrivateProfile, ReadsLikeThePrivateProfileCalls) {
  write("; comment\r\n"
        "[Directory]\r\n"
        "  Preferences  =  C:\\Calvora\\%prefs%  \r\n"
        "quoted=\"  padded  \"\r\n"
        "single='x'\r\n"
        "half=\"open\r\n"
        "preferences=second wins not\r\n"
        "; key=commented\r\n"
        "[directory]\r\n"
        "late=ignored, the first section counts\r\n"
        "[Other]\n"
        "Preferences=other\n");
  EXPECT_EQ(get("directory", "PREFERENCES"), "C:\\Calvora\\%prefs%");
  EXPECT_EQ(get("Directory", "quoted"), "  padded  ");
  EXPECT_EQ(get("Directory", "single"), "x");
  EXPECT_EQ(get("Directory", "half"), "\"open");
  EXPECT_EQ(get("Directory", "key"), "none");
  EXPECT_EQ(get("Directory", "late"), "none");
  EXPECT_EQ(get("Other", "Preferences"), "other");
  EXPECT_EQ(get("Missing", "x", "fallback  "), "fallback");
  EXPECT_EQ(GetPrivateProfileString("A", "b", "d", file_ + ".absent"), "d");
  EXPECT_EQ(GetPrivateProfileSectionNames(file_),
            (std::vector<std::string>{"Directory", "directory", "Other"}));
  EXPECT_EQ(GetPrivateProfileKeys("DIRECTORY", file_),
            (std::vector<std::string>{"Preferences", "quoted", "single", "half", "preferences"}));
}

TEST_F(PrivateProfile, WritesKeepEverythingElse) {
  write("; keep me\r\n[Directory]\r\nPreferences=old\r\n\r\n[Other]\r\nx=1\r\n");
  ASSERT_TRUE(WritePrivateProfileString("directory", "preferences", "/home/\xB0\xA1", file_));
  ASSERT_TRUE(WritePrivateProfileString("Directory", "Added", "2", file_));
  ASSERT_TRUE(WritePrivateProfileString("New", "k", "v", file_));
  EXPECT_EQ(read(),
            "; keep me\r\n[Directory]\r\npreferences=/home/\xB0\xA1\r\nAdded=2\r\n\r\n"
            "[Other]\r\nx=1\r\n[New]\r\nk=v\r\n");
  ASSERT_TRUE(WritePrivateProfileString("Directory", "Added", std::nullopt, file_));
  ASSERT_TRUE(WritePrivateProfileString("Other", std::nullopt, std::nullopt, file_));
  EXPECT_EQ(read(), "; keep me\r\n[Directory]\r\npreferences=/home/\xB0\xA1\r\n\r\n[New]\r\nk=v\r\n");
  EXPECT_EQ(get("Directory", "Preferences"), "/home/\xB0\xA1");
}

TEST_F(PrivateProfile, WritingCreatesTheFileAndRemovingNothingChangesNothing) {
  std::remove(file_.c_str());
  ASSERT_TRUE(WritePrivateProfileString("S", "gone", std::nullopt, file_));
  EXPECT_EQ(read(), "");
  ASSERT_TRUE(WritePrivateProfileString("Directory", "Preferences", "p", file_));
  EXPECT_EQ(get("Directory", "Preferences"), "p");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", "/nonexistent-folder/x.ini"));
}

}  // namespace
}  // namespace calvora::platform
