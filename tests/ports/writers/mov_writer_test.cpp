#include "ports/writers/mov_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ports/writers/mng_writer.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

// What ffprobe says of the movie's video stream ("key=value" lines).
std::string Probe(const std::string& path) {
  const std::string command =
      "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
      "stream=codec_name,nb_read_frames,duration,time_base -of default=nw=1 '" + path + "' 2>&1";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, p)) out += line;
    pclose(p);
  }
  return out;
}

class MovWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = ::testing::TempDir() + "/calvora_mov_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
            std::to_string(getpid()) + ".mov";
    std::remove(path_.c_str());
    frame_.reset(NewPixMap(Zone{0, 0, 32, 24, 0, 0}, 16, kFormatRgba32));
  }
  void TearDown() override { std::remove(path_.c_str()); }
  std::string path_;
  std::unique_ptr<oPixMap> frame_;
};

TEST_F(MovWriterTest, SamplesLastTheFramePeriodAndADelayOnlyTheNextOne) {
  oMovEncoder movie;
  ASSERT_TRUE(movie.setFileName(path_));
  ASSERT_TRUE(movie.setSize(32, 24));
  ASSERT_TRUE(movie.setFrameRate(0));  // not set: 15 frames per second
  EXPECT_EQ(movie.nextDuration(), 40);
  ASSERT_EQ(movie.begin(), 1);
  ASSERT_EQ(movie.addFrame(*frame_), 1);
  movie.setDelay(100);
  EXPECT_EQ(movie.nextDuration(), 60);
  ASSERT_EQ(movie.addFrame(*frame_), 1);
  EXPECT_EQ(movie.nextDuration(), 40);
  ASSERT_EQ(movie.addFrame(*frame_), 1);
  ASSERT_EQ(movie.finish(), 1);
  const std::string probe = Probe(path_);
  EXPECT_NE(probe.find("codec_name=png"), std::string::npos) << probe;
  EXPECT_NE(probe.find("time_base=1/600"), std::string::npos) << probe;
  EXPECT_NE(probe.find("nb_read_frames=3"), std::string::npos) << probe;
  EXPECT_NE(probe.find("duration=0.233333"), std::string::npos) << probe;  // 140 / 600
}

TEST_F(MovWriterTest, AFolderThatCannotBeWrittenIsReportedNotSkipped) {
  oMovEncoder movie;
  movie.setFileName("/proc/calvora-no-such-folder/x.mov");
  movie.setSize(8, 8);
  movie.setFrameRate(10);
  EXPECT_LE(movie.begin(), 0);
  EXPECT_NE(movie.errorMessage, 0);
  EXPECT_EQ(movie.addFrame(*frame_), 0);  // no movie: no frame is taken as written
}

}  // namespace
}  // namespace calvora
