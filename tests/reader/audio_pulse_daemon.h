#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private PulseAudio server with a null sink, for the tests and benchmarks that play
// real sound headless. It lives in its own runtime folder, which this process's
// environment is pointed at, and is stopped by its pid when this object dies.
class PulseDaemon final {
public:
    PulseDaemon() = default;
    ~PulseDaemon();
    PulseDaemon(const PulseDaemon&) = delete;
    PulseDaemon& operator=(const PulseDaemon&) = delete;

    // Call before the application object exists: the audio engine reads the environment
    // once. False with `error()` when no server could be started.
    bool start();
    const QString& error() const { return error_; }
    // Kills the server at once, as a crash would; start() brings up a new one in its place.
    void kill();
    // What the null sink plays, as an input that can be recorded.
    static QString monitorSource() { return QStringLiteral("heard"); }

private:
    void waitForLowLatency(const QString& pacat);

    QTemporaryDir dir_{QStringLiteral("/tmp/lumio-pulse-XXXXXX")};
    QProcess process_;
    QProcess keepAwake_;
    QString error_;
};
