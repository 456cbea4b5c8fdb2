#pragma once

#include <QString>
#include <QTemporaryDir>
#include <vector>

// A sound server that is there and never answers, as a stopped one: a socket in a folder of
// its own that takes every connection and reads nothing from it.
class SilentSoundServer final {
public:
    SilentSoundServer();
    ~SilentSoundServer();
    SilentSoundServer(const SilentSoundServer&) = delete;
    SilentSoundServer& operator=(const SilentSoundServer&) = delete;

    // False when the socket could not be made.
    bool ok() const { return socket_ >= 0; }
    // The address a client is given, as PULSE_SERVER takes it.
    QString address() const { return QStringLiteral("unix:") + path_; }
    // How many clients have connected so far.
    int connections();

private:
    QTemporaryDir dir_{QStringLiteral("/tmp/lumio-silent-XXXXXX")};
    QString path_;
    int socket_ = -1;
    std::vector<int> clients_; // taken, kept open and never read
};
