#include "platform/session_bus.h"
#include "test_main.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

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

    void cleanupTestCase() {
        daemon_.terminate();
        daemon_.waitForFinished(10000);
    }

private:
    QProcess daemon_;
    QString address_;
};

LUMIO_TEST_MAIN(QCoreApplication, SessionBusTests)
#include "session_bus_test.moc"
