#include "platform/system/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/hand_off_records.h"

namespace calvora::platform {
namespace {

std::string g_testName;

QString QName() { return QString::fromStdString(SingleInstanceName()); }

// The socket file, when the name is a path of its own or lies in Qt's default folder.
std::string SocketPath() {
  std::string name = SingleInstanceName();
  if (!name.empty() && name.front() == '/') return name;
  QString tmp = QDir::tempPath();
  return (tmp + '/' + QString::fromStdString(name)).toStdString();
}

// False when a socket file of that name exists and belongs to someone else.
bool SocketIsOurs() {
  struct stat st {};
  if (::lstat(SocketPath().c_str(), &st) != 0) return true;
  return st.st_uid == ::getuid();
}

}  // namespace

std::string SingleInstanceName() {
  if (!g_testName.empty()) return g_testName;
  std::string name = "calvora-zeziv-" + std::to_string(::getuid());
  QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat st {};
  if (!runtime.isEmpty() && runtime.startsWith('/') && ::stat(runtime.constData(), &st) == 0 &&
      S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
    return runtime.toStdString() + "/" + name;
  return name;
}

void SetSingleInstanceNameForTest(const std::string& name) { g_testName = name; }

bool HandOffPaths(const std::vector<std::string>& utf8Paths, int timeoutMs) {
  if (!SocketIsOurs()) return false;
  QLocalSocket socket;
  socket.connectToServer(QName());
  if (!socket.waitForConnected(timeoutMs)) {
    if (socket.error() == QLocalSocket::ConnectionRefusedError) QLocalServer::removeServer(QName());
    return false;
  }
  QByteArray data;
  for (const auto& path : utf8Paths) {
    if (path.size() > kMaxHandOffRecord) return false;
    data += QByteArray::fromStdString(HandOffRecord(path));
  }
  if (socket.write(data) != data.size()) return false;
  while (socket.bytesToWrite() > 0)
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
  return true;
}

struct SingleInstanceServer::Impl {
  Received received;
  QLocalServer server;

  void accept() {
    while (QLocalSocket* raw = server.nextPendingConnection()) {
      QPointer<QLocalSocket> socket(raw);
      auto buffer = std::make_shared<QByteArray>();
      QObject::connect(raw, &QLocalSocket::readyRead, raw, [this, socket, buffer] {
        if (socket) read(*socket, *buffer);
      });
      // Whatever arrived just before the other end went away is still read.
      QObject::connect(raw, &QLocalSocket::disconnected, raw, [this, socket, buffer] {
        if (!socket) return;
        read(*socket, *buffer);
        socket->deleteLater();
      });
      read(*raw, *buffer);
    }
  }

  // Hands on every whole record read so far; a record over the limit ends the connection.
  void read(QLocalSocket& socket, QByteArray& buffer) {
    buffer += socket.readAll();
    std::string pending = buffer.toStdString();
    std::vector<std::string> paths;
    const bool within = TakeHandOffRecords(pending, &paths);
    buffer = QByteArray::fromStdString(pending);
    for (const std::string& path : paths)
      if (received) received(path);
    if (!within) socket.abort();
  }
};

SingleInstanceServer::SingleInstanceServer(Received received) : impl_(new Impl) {
  impl_->received = received;
  impl_->server.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&impl_->server, &QLocalServer::newConnection,
                   [impl = impl_] { impl->accept(); });
}

SingleInstanceServer::~SingleInstanceServer() {
  impl_->server.close();
  delete impl_;
}

bool SingleInstanceServer::listen() {
  if (impl_->server.isListening()) return true;
  if (!SocketIsOurs()) return false;
  struct stat st {};
  if (::lstat(SocketPath().c_str(), &st) == 0) {
    // A socket file is there (listening would replace it): when no one answers on it, it
    // was left by a crash.
    QLocalSocket probe;
    probe.connectToServer(QName());
    if (probe.waitForConnected(200)) return false;  // another instance listens already
    QLocalServer::removeServer(QName());
  }
  return impl_->server.listen(QName());
}

bool SingleInstanceServer::listening() const { return impl_->server.isListening(); }

}  // namespace calvora::platform
