#include "audio_pulse_daemon.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

bool PulseDaemon::start() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || !dir_.isValid()) {
        error_ = QStringLiteral("pulseaudio is not installed");
        return false;
    }
    const QString runtime = dir_.path();
    const QString pulseDir = runtime + QStringLiteral("/pulse");
    QDir().mkpath(pulseDir);
    // Both the server and this process's client library find each other through these.
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("PULSE_RUNTIME_PATH", pulseDir.toUtf8());
    qputenv("PULSE_SERVER",
            (QStringLiteral("unix:") + pulseDir + QStringLiteral("/native")).toUtf8());
    qputenv("PULSE_STATE_PATH", pulseDir.toUtf8());
    qputenv("PULSE_COOKIE", (runtime + QStringLiteral("/cookie")).toUtf8());
    qputenv("HOME", runtime.toUtf8()); // keeps the server's own files out of the real home
    // Should this process die without its destructors, the server and its stream die too.
    const auto dieWithParent = [] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); };
    process_.setChildProcessModifier(dieWithParent);
    keepAwake_.setChildProcessModifier(dieWithParent);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setWorkingDirectory(runtime);
    // -n: no default script; the null sink, its socket and a recordable monitor are all.
    process_.start(program,
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("-n"),
                    QStringLiteral("--load=module-null-sink"),
                    QStringLiteral("--load=module-native-protocol-unix"),
                    // Qt lists no monitor sources; a remapped one is an ordinary input.
                    QStringLiteral("--load=module-remap-source master=null.monitor "
                                   "source_name=heard"),
                    QStringLiteral("--log-target=stderr")});
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("pulseaudio did not start: ") + process_.errorString();
        return false;
    }
    const QString socket = pulseDir + QStringLiteral("/native");
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket)) {
        if (process_.state() != QProcess::Running || deadline.hasExpired()) {
            error_ = QStringLiteral("pulseaudio gave up: ") +
                     QString::fromLocal8Bit(process_.readAll()).trimmed();
            return false;
        }
        QThread::msleep(20);
    }
    // A null sink without a stream renders two seconds of silence ahead and cannot take
    // them back, so a clip would wait behind them. A silent low-latency stream keeps it
    // running as a sound card's sink runs: a few milliseconds ahead of the clock.
    const QString pacat = QStandardPaths::findExecutable(QStringLiteral("pacat"));
    if (!pacat.isEmpty()) {
        keepAwake_.setStandardInputFile(QStringLiteral("/dev/zero"));
        keepAwake_.setStandardOutputFile(QProcess::nullDevice());
        keepAwake_.setStandardErrorFile(QProcess::nullDevice());
        keepAwake_.start(pacat,
                         {QStringLiteral("--playback"), QStringLiteral("--raw"),
                          QStringLiteral("--latency-msec=10"), QStringLiteral("--volume=0")});
        keepAwake_.waitForStarted(5000);
        waitForLowLatency(pacat);
    }
    return true;
}

void PulseDaemon::waitForLowLatency(const QString& pacat) {
    // The silence rendered before the stream came plays out first (about two seconds).
    const QString pactl = QFileInfo(pacat).absolutePath() + QStringLiteral("/pactl");
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QProcess query;
        query.start(pactl, {QStringLiteral("list"), QStringLiteral("sinks")});
        query.waitForFinished(2000);
        const QString out = QString::fromLocal8Bit(query.readAllStandardOutput());
        static const QRegularExpression latency(QStringLiteral("Latency: (\\d+) usec"));
        const auto match = latency.match(out);
        if (match.hasMatch() && match.captured(1).toLongLong() < 50000)
            return;
        QThread::msleep(50);
    }
}

void PulseDaemon::kill() {
    for (QProcess* process : {&keepAwake_, &process_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->kill(); // SIGKILL to this pid only
        process->waitForFinished(3000);
    }
    QFile::remove(dir_.path() + QStringLiteral("/pulse/native"));
}

PulseDaemon::~PulseDaemon() {
    if (keepAwake_.state() != QProcess::NotRunning) {
        keepAwake_.terminate();
        if (!keepAwake_.waitForFinished(3000))
            keepAwake_.kill();
    }
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate(); // SIGTERM to this pid only
    if (!process_.waitForFinished(3000))
        process_.kill();
}
