#include "fakes.h"
#include "platform/audio_module.h"
#include "test_main.h"

#include <QTemporaryDir>
#include <QTest>

using namespace lumio;
using lumio::test::RecordingLog;

class AudioModuleTests : public QObject {
    Q_OBJECT

private slots:
    // The executable's own module, at the place it has beside the test's executable too.
    void moduleBesideTheExecutable_makesABackendPerCall() {
        RecordingLog log;
        AudioModule module(log);
        const AudioBackendFactory make = module.factory();
        const std::unique_ptr<AudioBackend> first = make();
        const std::unique_ptr<AudioBackend> second = make();
        QVERIFY(first);
        QVERIFY(second);
        QVERIFY(first.get() != second.get());
        QVERIFY(module.load());
        QCOMPARE(log.lines, QStringList());
    }

    void missingOrForeignModule_writesOneLine_andMakesNoBackend_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/liblumio-audio.so");
        // A shared library that loads but has no entry point.
        QTest::newRow("no entry point") << QStringLiteral("libm.so.6");
    }
    void missingOrForeignModule_writesOneLine_andMakesNoBackend() {
        QFETCH(QString, file);
        RecordingLog log;
        AudioModule module(log, file);
        const AudioBackendFactory make = module.factory();
        QVERIFY(!make());
        QVERIFY(!make());
        QVERIFY(!module.load());
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines.first().startsWith(QStringLiteral("Audio module could not be loaded: ")),
                 qPrintable(log.lines.first()));
    }
};

LUMIO_TEST_MAIN(QCoreApplication, AudioModuleTests)
#include "audio_module_test.moc"
