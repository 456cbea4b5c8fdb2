#include "platform/session_bus.h"
#include "test_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

using namespace lumio;

// A session with no bus advertised, in a process of its own: the connection Qt keeps is the
// failed one from here on.
class SessionBusAbsentTests : public QObject {
    Q_OBJECT

private slots:
    // libdbus forks to launch a bus here: that attempt is over by the time the call returns,
    // before the start-up starts a thread that could be allocating at the fork. (No display
    // and no bus address, so no bus can be launched.)
    void noAdvertisedBus_isAskedForBeforeReturning() {
        QTemporaryDir emptyRuntime;
        QVERIFY(emptyRuntime.isValid());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(emptyRuntime.path()));
        std::future<bool> ahead = connectSessionBusAhead();
        QCOMPARE(ahead.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        QVERIFY(!ahead.get());
    }
};

LUMIO_TEST_MAIN(QCoreApplication, SessionBusAbsentTests)
#include "session_bus_absent_test.moc"
