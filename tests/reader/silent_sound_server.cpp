#include "silent_sound_server.h"

#include <QFile>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SilentSoundServer::SilentSoundServer()
    : path_(dir_.filePath(QStringLiteral("native"))) {
    const QByteArray name = QFile::encodeName(path_);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!dir_.isValid() || name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return;
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 ||
        ::listen(socket_, 16) < 0) {
        ::close(socket_);
        socket_ = -1;
    }
}

SilentSoundServer::~SilentSoundServer() {
    for (const int client : clients_)
        ::close(client);
    if (socket_ >= 0)
        ::close(socket_);
}

int SilentSoundServer::connections() {
    // Each client is taken and kept open, unread, until this object ends: it sees a server
    // that never answers, not one that hung up.
    for (int client = 0;
         socket_ >= 0 && (client = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        clients_.push_back(client);
    return static_cast<int>(clients_.size());
}
