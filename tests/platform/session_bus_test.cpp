#include "platform/session_bus.h"
#include "test_main.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

using namespace lumio;

// The session bus connection opened on a thread of its own, which has ended by the time
// the main thread uses it, as the accessibility bridge does: it must be the process's one
// connection, and still carry calls and signals to receivers on the main thread. Against
// a bus of the test's own, never the desktop's.
class SessionBusTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is not installed (scripts/setup)");
        daemon_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        QVERIFY(daemon_.waitForStarted(10000));
        // The bus prints its address once it takes clients.
        while (!daemon_.canReadLine())
            QVERIFY2(daemon_.waitForReadyRead(10000), "the session bus printed no address");
        address_ = QString::fromUtf8(daemon_.readLine().trimmed());
        QVERIFY(!address_.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }

    void connectionOpenedAhead_servesTheMainThread() {
        std::future<bool> ahead = connectSessionBusAhead();
        QVERIFY(ahead.get()); // the thread that opened it has ended
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
        // The bridge learns of the accessibility bus from a service watcher like this one.
        const QString name = QStringLiteral("io.github.lumio.SessionBusProbe");
        QDBusServiceWatcher watcher(name, bus, QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        {
            QDBusConnection other =
                QDBusConnection::connectToBus(address_, QStringLiteral("sessionBusProbe"));
            QVERIFY(other.isConnected());
            QVERIFY(other.registerService(name));
            QTRY_COMPARE(registered.count(), 1);
            QCOMPARE(registered.first().first().toString(), name);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("sessionBusProbe"));
    }

    // As libdbus looks for the bus: an address that may autolaunch one is not advertised,
    // however it starts; without an address, only the runtime folder's socket is.
    void sessionBusIsAdvertised_asLibdbusFindsIt_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("runtimeEntry"); // what "bus" is in the runtime folder
        QTest::addColumn<bool>("advertised");
        QTest::newRow("unix path") << QByteArray("unix:path=/run/user/1000/bus") << "" << true;
        QTest::newRow("abstract, with guid")
            << QByteArray("unix:abstract=/tmp/dbus-x,guid=0123") << "" << true;
        QTest::newRow("autolaunch") << QByteArray("autolaunch:") << "socket" << false;
        QTest::newRow("autolaunch after a path")
            << QByteArray("unix:path=/nowhere; autolaunch:scope=*user") << "" << false;
        QTest::newRow("runtime socket") << QByteArray() << "socket" << true;
        QTest::newRow("runtime file, not a socket") << QByteArray() << "file" << false;
        QTest::newRow("nothing in the runtime folder") << QByteArray() << "" << false;
        QTest::newRow("no runtime folder") << QByteArray() << "none" << false;
    }

    void sessionBusIsAdvertised_asLibdbusFindsIt() {
        QFETCH(QByteArray, address);
        QFETCH(QString, runtimeEntry);
        QFETCH(bool, advertised);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QString bus = runtime.filePath(QStringLiteral("bus"));
        if (runtimeEntry == QLatin1String("socket"))
            QVERIFY(listenOn(bus));
        if (runtimeEntry == QLatin1String("file")) {
            QFile file(bus);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString dir = runtimeEntry == QLatin1String("none") ? QString() : runtime.path();
        QCOMPARE(sessionBusIsAdvertised(address, dir), advertised);
        if (listening_ >= 0)
            ::close(std::exchange(listening_, -1));
    }

    void cleanupTestCase() {
        daemon_.terminate();
        daemon_.waitForFinished(10000);
    }

private:
    // A listening Unix socket at `path`, as a running bus has.
    bool listenOn(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof where.sun_path))
            return false;
        std::memcpy(where.sun_path, name.constData(), size_t(name.size()));
        listening_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return listening_ >= 0 &&
               ::bind(listening_, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0 &&
               ::listen(listening_, 1) == 0;
    }

    QProcess daemon_;
    int listening_ = -1;
    QString address_;
};

LUMIO_TEST_MAIN(QCoreApplication, SessionBusTests)
#include "session_bus_test.moc"
