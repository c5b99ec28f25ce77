#include "graphs/animation/animation_save.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/animation/graph_animation_commands.h"
#include "graphs/graph_animation_fixture.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"

namespace calvora::graphs_test {
namespace {

struct PageCase {
  const char* name;
  int format;
  const char* path;
  const char* page;
  const char* fourthLine;
};

class AnimationPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(AnimationPage, NamesTheFileAndTheFrameSize) {
  const PageCase& c = GetParam();
  std::string name = std::string(c.path).substr(std::string(c.path).rfind('/') + 1);
  std::string text = AnimationPageText(c.format, name, 352, 160);
  std::istringstream lines(text);
  std::string line, fourth;
  for (int i = 0; i < 4 && std::getline(lines, line); ++i) fourth = line;
  EXPECT_EQ(fourth, c.fourthLine);
  EXPECT_EQ(text.substr(0, 7), "<html>\n");
  EXPECT_EQ(text.substr(text.size() - 14), "</body></html>");  // no line end after it
  EXPECT_EQ(AnimationPagePath(c.path), c.page);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, AnimationPage,
    ::testing::Values(
        PageCase{"Gif", kAnimationGif, "/tmp/x/spin.gif", "/tmp/x/spin.html",
                 "<img src=\"spin.gif\" width=\"352\" height=\"160\">"},
        PageCase{"Movie", kAnimationMovie, "/tmp/x/spin.mov", "/tmp/x/spin.html",
                 "<embed type=\"video/quicktime\" src=\"spin.mov\" width=\"352\" height=\"176\">"},
        PageCase{"TwoDots", kAnimationMng, "/tmp/x/a.b.mng", "/tmp/x/a.b.html",
                 "<embed type=\"video/x-mng\" src=\"a.b.mng\" width=\"352\" height=\"160\">"},
        PageCase{"DotInFolderOnly", kAnimationMng, "/tmp/x.y/anim", "/tmp/x.y/anim.html",
                 "<embed type=\"video/x-mng\" src=\"anim\" width=\"352\" height=\"160\">"},
        // A name that would end the attribute, open markup or read as part of a link is
        // written so that the page still names exactly that file.
        PageCase{"MarkupInName", kAnimationGif, "/tmp/x/a\"><b>&'.gif", "/tmp/x/a\"><b>&'.html",
                 "<img src=\"a&quot;&gt;&lt;b&gt;&amp;&#39;.gif\" width=\"352\" height=\"160\">"},
        PageCase{"LinkCharactersInName", kAnimationGif, "/tmp/x/50% #1?.gif", "/tmp/x/50% #1?.html",
                 "<img src=\"50%25%20%231%3F.gif\" width=\"352\" height=\"160\">"}),
    [](const auto& info) { return info.param.name; });

TEST(AnimationRate, FollowsTheSpeedMenu) {
  const struct {
    double speed;
    float rate;
  } cases[] = {{2, 30}, {4, 15}, {6, 10}, {10, 6}, {15, 4}, {30, 2}, {60, 1}, {120, 0.5f}, {0, 10}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(AnimationFrameRate(c.speed), c.rate) << c.speed;
}

int gAsked = 0;
std::string gChosen;

class SaveTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    gAsked = 0;
    // A file of its own per test and process: the tests run side by side.
    gChosen = std::string(::testing::TempDir()) + "/anim_save_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
              std::to_string(getpid()) + ".gif";
    std::remove(gChosen.c_str());
    std::remove(AnimationPagePath(gChosen).c_str());
    services_.askSavePath = [](const char*, std::string& path) {
      ++gAsked;
      if (gChosen.empty()) return false;
      path = gChosen;
      return true;
    };
  }
  void TearDown() override {
    FinishAnimationFile(true);
    std::remove(gChosen.c_str());
    std::remove(AnimationPagePath(gChosen).c_str());
    AnimationTest::TearDown();
  }
  // Three frames: t = 0, 0.5, 1, one way.
  ObjHandle ThreeFrameGraph() {
    ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.5));
    SetGraphButtonByCommand(g, kGraphRepeatSlot, kCommandRepeatOneWay);
    return g;
  }
  static bool Exists(const std::string& path) { return std::ifstream(path).good(); }
};

int GifFrameCount(const std::string& path) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return -1;
  int count = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : -2;
  DGifCloseFile(gif, &error);
  return count;
}

TEST_F(SaveTest, AGifHoldsEveryFrameAndTheGraphStaysPausedWithItsFrames) {
  ObjHandle g = ThreeFrameGraph();
  SaveAnimation(kAnimationGif);
  EXPECT_EQ(GifFrameCount(gChosen), 3);
  EXPECT_EQ(Rendered().size(), 3u);
  EXPECT_TRUE(Exists(AnimationPagePath(gChosen)));
  EXPECT_FALSE(Animation().running);
  EXPECT_EQ(Animation().paused, g);
  ASSERT_EQ(Animation().frames.size(), 3u);
  for (auto& f : Animation().frames) EXPECT_NE(f, nullptr);
  // Resuming only copies the cached frames.
  AnimateGraph(g);
  EXPECT_EQ(Rendered().size(), 3u);
}

TEST_F(SaveTest, EscapeWhileSavingDeletesThePartialFile) {
  ThreeFrameGraph();
  FailAtRender(2);
  EXPECT_EQ(Raised([] { SaveAnimation(kAnimationGif); }), kMsgUserCancelled);
  EXPECT_FALSE(Exists(gChosen));
  EXPECT_FALSE(AnimationFileOpen());
  EXPECT_FALSE(Animation().running);
}

int gRenders = 0;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An existing page is replaced only when the user agrees; the animation is saved either way.
TEST_F(SaveTest, AnExistingPageIsReplacedOnlyWhenTheUserSaysSo) {
  ThreeFrameGraph();
  const std::string page = AnimationPagePath(gChosen);
  for (bool replace : {false, true}) {
    std::ofstream(page, std::ios::binary) << "the user's own page";
    std::string asked;
    services_.askReplaceFile = [&](const std::string& path) {
      asked = path;
      return replace;
    };
    SaveAnimation(kAnimationGif);
    EXPECT_EQ(asked, page) << replace;
    EXPECT_EQ(GifFrameCount(gChosen), 3) << replace;
    const std::string text = ReadAll(page);
    if (replace) EXPECT_EQ(text.substr(0, 6), "<html>");
    else EXPECT_EQ(text, "the user's own page");
  }
}

TEST_F(SaveTest, NoQuestionWhenThereIsNoPageYet) {
  ThreeFrameGraph();
  int asked = 0;
  services_.askReplaceFile = [&](const std::string&) { return ++asked, false; };
  SaveAnimation(kAnimationGif);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(Exists(AnimationPagePath(gChosen)));
}

// A writer that cannot open its file takes the page it was given back out; a page the user
// kept stays.
TEST_F(SaveTest, AWriterThatCannotStartRemovesThePageItWrote) {
  ThreeFrameGraph();
  const std::string page = AnimationPagePath(gChosen);
  ASSERT_EQ(mkdir(gChosen.c_str(), 0700), 0);  // the writer cannot open a folder as its file
  EXPECT_NE(Raised([] { SaveAnimation(kAnimationGif); }), 0);
  EXPECT_FALSE(Exists(page));
  EXPECT_FALSE(AnimationFileOpen());

  std::ofstream(page, std::ios::binary) << "kept";
  EXPECT_NE(Raised([] { SaveAnimation(kAnimationGif); }), 0);
  EXPECT_EQ(ReadAll(page), "kept");
  rmdir(gChosen.c_str());
}

TEST_F(SaveTest, EscapeWhileSavingRemovesThePageWithThePartialFile) {
  ThreeFrameGraph();
  FailAtRender(2);
  EXPECT_EQ(Raised([] { SaveAnimation(kAnimationGif); }), kMsgUserCancelled);
  EXPECT_FALSE(Exists(AnimationPagePath(gChosen)));
}

TEST_F(SaveTest, AFrameThatCouldNotBeDrawnLeavesNoPartialFile) {
  ThreeFrameGraph();
  // The graph drawing shows its error box and pauses the animation on the second frame.
  services_.tagTextDrawn = [] {
    if (++gRenders == 2) PauseAnimation();
  };
  gRenders = 0;
  EXPECT_EQ(Raised([] { SaveAnimation(kAnimationGif); }), 0);
  EXPECT_EQ(gRenders, 2);
  EXPECT_FALSE(Exists(gChosen));
  EXPECT_FALSE(AnimationFileOpen());
}

TEST_F(SaveTest, ACancelledDialogWritesNothing) {
  ObjHandle g = ThreeFrameGraph();
  std::string kept = gChosen;
  gChosen.clear();
  EXPECT_EQ(Raised([] { SaveAnimation(kAnimationGif); }), 0);
  EXPECT_EQ(gAsked, 1);
  EXPECT_FALSE(Exists(kept));
  EXPECT_EQ(Animation().paused, g);
  gChosen = kept;
}

TEST_F(SaveTest, AMovieHoldsEveryFrame) {
  ObjHandle g = ThreeFrameGraph();
  const std::string kept = gChosen;
  gChosen = kept + ".mov";
  SaveAnimation(kAnimationMovie);
  const std::string command = "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
                              "stream=nb_read_frames -of default=nw=1 '" + gChosen + "'";
  std::string probe;
  if (FILE* p = popen(command.c_str(), "r")) {
    char line[128];
    while (std::fgets(line, sizeof line, p)) probe += line;
    pclose(p);
  }
  EXPECT_EQ(probe, "nb_read_frames=3\n");
  EXPECT_EQ(Animation().paused, g);
  std::remove(gChosen.c_str());
  std::remove(AnimationPagePath(gChosen).c_str());
  gChosen = kept;
}

TEST_F(SaveTest, WithoutAnAnimatableGraphThereIsNothingToSave) {
  EXPECT_EQ(Raised([] { SaveAnimation(kAnimationGif); }), kMsgHowToAnimate);
  ObjHandle g = ThreeFrameGraph();
  SetGraphFlags(g, 0, kGraphShowSentence);
  EXPECT_EQ(Raised([] { SaveAnimation(kAnimationGif); }), kMsgHowToAnimate);
  EXPECT_EQ(gAsked, 0);
}

}  // namespace
}  // namespace calvora::graphs_test
