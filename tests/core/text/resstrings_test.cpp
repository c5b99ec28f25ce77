#include "core/text/resstrings.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

#include "resource_tables.h"

namespace calvora {
namespace {

std::string Cp949ToUtf8(const char* text) {
  iconv_t cd = iconv_open("UTF-8", "CP949");
  EXPECT_NE(cd, (iconv_t)-1);
  std::string out(std::strlen(text) * 3 + 8, '\0');
  char* in = const_cast<char*>(text);
  size_t inLeft = std::strlen(text);
  char* o = out.data();
  size_t outLeft = out.size();
  size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  EXPECT_NE(r, (size_t)-1) << "not valid CP949";
  out.resize(out.size() - outLeft);
  return out;
}

TEST(StringTable, SameNumberGivesTheSamePointer) {
  const char* a = GetResString(613);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GetResString(613), a);
  InitStringPool();
  FreeStringPool();  // shutdown keeps every text handed out
  EXPECT_EQ(GetResString(613), a);
  EXPECT_EQ(std::string(a), std::string(resources::FindString(613)->text, resources::FindString(613)->size));
}

TEST(StringTable, NumberWithoutTextIsNullEveryTime) {
  ASSERT_EQ(resources::FindString(999999), nullptr);
  EXPECT_EQ(GetResString(999999), nullptr);
  EXPECT_EQ(GetResString(999999), nullptr);
  EXPECT_EQ(GetResString(-1), nullptr);
}

// Far more numbers than a small fixed pool could hold: every pointer handed out keeps its
// text while later numbers are loaded.
TEST(StringTable, ManyNumbersKeepTheirTexts) {
  std::vector<int> numbers;
  for (unsigned i = 0; i < resources::kStringTableSize; ++i)
    numbers.push_back(static_cast<int>(resources::kStringTable[i].number));
  for (int n = 100000; numbers.size() < 300 + resources::kStringTableSize / 2; ++n)
    numbers.push_back(n);  // numbers without text, interleaved below with real ones
  std::vector<const char*> first;
  std::vector<std::string> copies;
  for (int n : numbers) {
    const char* t = GetResString(n);
    first.push_back(t);
    copies.push_back(t ? t : "<none>");
  }
  for (size_t i = 0; i < numbers.size(); ++i) {
    const resources::StringEntry* e = resources::FindString(numbers[i]);
    ASSERT_EQ(first[i] != nullptr, e != nullptr) << numbers[i];
    EXPECT_EQ(GetResString(numbers[i]), first[i]) << numbers[i];
    if (!e) continue;
    EXPECT_EQ(std::string(first[i]), std::string(e->text, e->size)) << numbers[i];
    EXPECT_EQ(std::string(first[i]), copies[i]) << numbers[i];
  }
}

struct KnownText {
  int number;
  const char* utf8;
};

TEST(StringTable, KoreanTextsDecodeBackFromCp949) {
  const KnownText known[] = {
      {613, "사용자 방해로 취소됨"},
      {623, "과도한 반복 - 스텍이 부족합니다."},
      {2, "정보"},
      {640, "*** 메모리가 부족합니다 ***\n메모리가 부족하여 이 프로그램이 종료됩니다. 모든 파일이 가능하다면 "
            "모두 저장될 것입니다."},
      {48, " (backselect   bksl)"},  // the leading blank is part of the text
      {337, "주석 "},                 // and so is the trailing one
      {574, "제목없음 %d.wqk"},
      {600, "3.6.0 [U11] April 2017"},
  };
  for (const KnownText& k : known) {
    const char* t = GetResString(k.number);
    ASSERT_NE(t, nullptr) << k.number;
    EXPECT_EQ(Cp949ToUtf8(t), k.utf8) << k.number;
  }
}

TEST(RcData, MissingResourceGivesNullAndZeroSize) {
  RcData d = LoadRcData(424242);
  EXPECT_EQ(d.data, nullptr);
  EXPECT_EQ(d.size, 0u);
  d = LoadRcDataByName("NoSuchTable");
  EXPECT_EQ(d.data, nullptr);
  EXPECT_EQ(LoadRcDataByName(nullptr).size, 0u);
}

}  // namespace
}  // namespace calvora
