#include "platform/system/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <string>
#include <vector>

namespace calvora::platform {
namespace {

std::vector<std::string> g_received;
void Receive(const std::string& path) { g_received.push_back(path); }

bool WaitFor(size_t count, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (g_received.size() < count && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return g_received.size() >= count;
}

// A socket file that nobody listens on, as a crashed instance leaves it.
void MakeStaleSocket(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
}

class SingleInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    name_ = dir_.path().toStdString() + "/calvora-zeziv-" + std::to_string(::getuid());
    SetSingleInstanceNameForTest(name_);
    g_received.clear();
  }
  void TearDown() override { SetSingleInstanceNameForTest(""); }

  QTemporaryDir dir_;
  std::string name_;
};

TEST_F(SingleInstance, PathsArriveWholeAndInOrder) {
  SingleInstanceServer server(Receive);
  ASSERT_TRUE(server.listen());
  std::string korean = "/home/\xEC\x82\xAC\xEC\x9A\xA9\xEC\x9E\x90/my notes.wqk";  // 사용자
  std::string longPath = "/" + std::string(300, 'a') + ".wqk";  // no 255-character limit
  ASSERT_TRUE(HandOffPaths({korean, longPath, "/tmp/b.wqk"}));
  ASSERT_TRUE(WaitFor(3));
  EXPECT_EQ(g_received, (std::vector<std::string>{korean, longPath, "/tmp/b.wqk"}));
}

TEST_F(SingleInstance, NoInstanceMeansNoHandOffAndAStaleSocketIsRemoved) {
  EXPECT_FALSE(HandOffPaths({"/tmp/a.wqk"}));
  MakeStaleSocket(name_);
  EXPECT_FALSE(HandOffPaths({"/tmp/a.wqk"}));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(name_)));
  MakeStaleSocket(name_);
  SingleInstanceServer server(Receive);
  EXPECT_TRUE(server.listen());
  ASSERT_TRUE(HandOffPaths({"/tmp/a.wqk"}));
  EXPECT_TRUE(WaitFor(1));
}

TEST_F(SingleInstance, ASecondServerDoesNotTakeOverALiveOne) {
  SingleInstanceServer first(Receive);
  ASSERT_TRUE(first.listen());
  SingleInstanceServer second(Receive);
  EXPECT_FALSE(second.listen());
  ASSERT_TRUE(HandOffPaths({"/tmp/a.wqk"}));
  EXPECT_TRUE(WaitFor(1));
}

TEST_F(SingleInstance, AnOverlongRecordEndsOnlyThatConnection) {
  SingleInstanceServer server(Receive);
  ASSERT_TRUE(server.listen());
  QLocalSocket rogue;
  rogue.connectToServer(QString::fromStdString(name_));
  ASSERT_TRUE(rogue.waitForConnected(1000));
  rogue.write(QByteArray("\x7F\xFF\xFF\xFF", 4) + QByteArray(64, 'x'));
  ASSERT_TRUE(rogue.waitForBytesWritten(1000));
  QDeadlineTimer deadline(3000);
  while (rogue.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    rogue.waitForDisconnected(10);
  }
  EXPECT_NE(rogue.state(), QLocalSocket::ConnectedState);
  EXPECT_TRUE(g_received.empty());
  ASSERT_TRUE(HandOffPaths({"/tmp/ok.wqk"}));
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(g_received, std::vector<std::string>{"/tmp/ok.wqk"});
}

// The program itself, started while this process listens, hands its file over and ends.
TEST_F(SingleInstance, ASecondProgramHandsItsFileOverAndExitsZero) {
  QString program = QCoreApplication::applicationDirPath() + "/src/app/calvora";
  if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "the program is not built: " << program.toStdString();
  SingleInstanceServer server(Receive);
  ASSERT_TRUE(server.listen());
  QDir(dir_.path()).mkdir("work");
  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", dir_.path());
  env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
  env.insert("XDG_STATE_HOME", dir_.path() + "/state");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  second.setProcessEnvironment(env);
  second.setWorkingDirectory(dir_.path() + "/work");
  second.start(program, {"-nosplash", "a.wqk", "../b c.wqk"});
  ASSERT_TRUE(WaitFor(2, 20000));
  // The events processed while waiting for the paths may already have seen the program end,
  // and waitForFinished answers false for a process that has finished.
  ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  std::string base = QDir(dir_.path()).canonicalPath().toStdString();
  EXPECT_EQ(g_received, (std::vector<std::string>{base + "/work/a.wqk", base + "/b c.wqk"}));
}

}  // namespace
}  // namespace calvora::platform
