#include "fakes.h"
#include "manual_scheduler.h"
#include "platform/debug_log.h"
#include "platform/file_asset_reader.h"
#include "platform/outside_link.h"
#include "platform/picture_decoding.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_scheduler.h"
#include "platform/system_url_launcher.h"
#include "test_main.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumio;

// Receives the addresses the system opener is given.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void handle(const QUrl& url) { urls.push_back(url); }

public:
    std::vector<QUrl> urls;
};

class PlatformTests : public QObject {
    Q_OBJECT

private slots:
    void picture_isReadWhateverItsNameSays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("picture");
        QTest::newRow("named as it is") << "div/p.png" << QByteArray("PNG") << true;
        QTest::newRow("capital suffix") << "div/p.PNG" << QByteArray("PNG") << true;
        QTest::newRow("named wrongly") << "div/p.png" << QByteArray("BMP") << true;
        QTest::newRow("no suffix") << "div/p" << QByteArray("BMP") << true;
        QTest::newRow("unknown suffix") << "div/p.xyz" << QByteArray("PNG") << true;
        QTest::newRow("no picture") << "div/p.png" << QByteArray() << false;
    }
    void picture_isReadWhateverItsNameSays() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, picture);
        QByteArray bytes("not a picture at all");
        if (!format.isEmpty()) {
            QImage drawn(7, 5, QImage::Format_RGB32);
            drawn.fill(Qt::green);
            bytes.clear();
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && drawn.save(&buffer, format.constData()));
        }
        const QImage image = lumio::decodePicture(bytes, name);
        QCOMPARE(image.isNull(), !picture);
        QCOMPARE(lumio::pictureSize(bytes, name), picture ? QSize(7, 5) : QSize());
        if (picture)
            QCOMPARE(image.pixelColor(3, 2), QColor(Qt::green));
    }

    void assetReader_readsInsideFolder_refusesPathsThatLeaveIt_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("readable");
        QTest::newRow("inside") << "assets/md/a.md" << true;
        QTest::newRow("dot segments inside") << "assets/md/./a.md" << true;
        QTest::newRow("parent escape") << "assets/../secret.txt" << false;
        QTest::newRow("deep parent escape") << "assets/md/../../secret.txt" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("absolute after prefix") << "assets//etc/passwd" << false;
        QTest::newRow("no prefix") << "md/a.md" << false;
        QTest::newRow("missing") << "assets/md/none.md" << false;
        QTest::newRow("folder") << "assets/md" << false;
        QTest::newRow("empty") << "" << false;
        // Links: the path stays inside, but what it names may not.
        QTest::newRow("link to a file inside") << "assets/md/alias.md" << true;
        QTest::newRow("link to a file outside") << "assets/md/leak.md" << false;
        QTest::newRow("file under a link to a folder outside")
            << "assets/outside/secret.txt" << false;
        QTest::newRow("link to the folder's parent") << "assets/up/secret.txt" << false;
    }
    void assetReader_readsInsideFolder_refusesPathsThatLeaveIt() {
        QFETCH(QString, path);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("assets/md"));
        writeFile(dir.filePath(QStringLiteral("assets/md/a.md")), "# A\n");
        writeFile(dir.filePath(QStringLiteral("secret.txt")), "secret");
        QDir(dir.path()).mkpath(QStringLiteral("outside"));
        writeFile(dir.filePath(QStringLiteral("outside/secret.txt")), "secret");
        QVERIFY(QFile::link(QStringLiteral("a.md"),
                            dir.filePath(QStringLiteral("assets/md/alias.md"))));
        QVERIFY(QFile::link(QStringLiteral("../../secret.txt"),
                            dir.filePath(QStringLiteral("assets/md/leak.md"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")),
                            dir.filePath(QStringLiteral("assets/outside"))));
        QVERIFY(QFile::link(QStringLiteral(".."), dir.filePath(QStringLiteral("assets/up"))));
        FileAssetReader reader(dir.filePath(QStringLiteral("assets")));
        const auto text = reader.readText(path);
        QCOMPARE(text.ok(), readable);
        if (!readable)
            QVERIFY(text.error.startsWith(QStringLiteral("Unable to load asset: ")));
    }

    void assetReader_keepsDeliveredTexts() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("assets"));
        const QString file = dir.filePath(QStringLiteral("assets/t.md"));
        writeFile(file, "first");
        FileAssetReader reader(dir.filePath(QStringLiteral("assets")));
        QCOMPARE(*reader.readText(QStringLiteral("assets/t.md")).value, QStringLiteral("first"));
        QFile::remove(file);
        QCOMPARE(*reader.readText(QStringLiteral("assets/t.md")).value, QStringLiteral("first"));
        QVERIFY(!reader.readBytes(QStringLiteral("assets/t.md")).ok());
    }

    void manualScheduler_firesInDueOrder_dropsDeadContexts() {
        test::ManualScheduler s;
        QObject alive;
        auto* doomed = new QObject;
        QStringList fired;
        s.singleShot(300, &alive, [&] { fired << QStringLiteral("300"); });
        s.singleShot(100, &alive, [&] { fired << QStringLiteral("100"); });
        s.singleShot(200, doomed, [&] { fired << QStringLiteral("dead"); });
        const auto tick = s.repeating(150, &alive, [&] { fired << QStringLiteral("tick"); });
        delete doomed;
        s.advance(299);
        QCOMPARE(fired, (QStringList{"100", "tick"}));
        s.cancel(tick);
        s.advance(1);
        QCOMPARE(fired, (QStringList{"100", "tick", "300"}));
        QCOMPARE(s.pending(), 0);
    }

    void qtScheduler_firesAndNeverRunsForDeadContext() {
        QtScheduler s;
        QObject alive;
        auto* doomed = new QObject;
        bool ranAlive = false;
        bool ranDead = false;
        s.singleShot(1, &alive, [&] { ranAlive = true; });
        s.singleShot(1, doomed, [&] { ranDead = true; });
        delete doomed;
        QTRY_VERIFY_WITH_TIMEOUT(ranAlive, 2000);
        QVERIFY(!ranDead);
    }

    void qtClipboard_roundTripsText() {
        QtScheduler scheduler;
        QtClipboard clipboard{scheduler};
        QString error = QStringLiteral("not called");
        clipboard.writeText(QStringLiteral("héllo wörld"), [&](const QString& e) { error = e; });
        QCOMPARE(error, QString());
        QObject context;
        std::optional<Read<QString>> read;
        clipboard.readText(&context, [&](const Read<QString>& r) { read = r; });
        QVERIFY(!read); // answered on a later turn, never inside the call
        QTRY_VERIFY_WITH_TIMEOUT(read.has_value(), 5000);
        QCOMPARE(read->value, std::optional<QString>(QStringLiteral("héllo wörld")));
        // A read whose asker is gone by the answer calls nobody.
        bool called = false;
        auto* doomed = new QObject;
        clipboard.readText(doomed, [&](const Read<QString>&) { called = true; });
        delete doomed;
        clipboard.readText(&context, [&](const Read<QString>& r) { read = r; });
        read.reset();
        QTRY_VERIFY_WITH_TIMEOUT(read.has_value(), 5000);
        QVERIFY(!called);
    }

    void urlLauncher_handsOnlyAbsoluteWebAndMailAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://en.wiktionary.org/wiki/cat" << true;
        QTest::newRow("http") << "http://example.org/" << true;
        QTest::newRow("mailto") << "mailto:someone@example.org" << true;
        QTest::newRow("relative subject target") << "subject3" << false;
        QTest::newRow("relative path") << "../etc/passwd" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("custom scheme") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https:///path" << false;
    }
    void urlLauncher_handsOnlyAbsoluteWebAndMailAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        UrlSink sink;
        for (const char* scheme : {"https", "http", "mailto", "file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "handle");
        test::RecordingLog log;
        SystemUrlLauncher launcher(log);
        QCOMPARE(launcher.open(QUrl(address)), opened);
        QCOMPARE(sink.urls.size(), opened ? 1u : 0u);
        QCOMPARE(log.lines.size(), opened ? 0 : 1);
        for (const char* scheme : {"https", "http", "mailto", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void outsideLink_opensWhatParses_logsTheRestWithItsFailure_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("logged"); // how the debug line starts
        const QString link = QStringLiteral("Error opening link: ");
        const QString video = QStringLiteral("Error opening YouTube link: ");
        QTest::newRow("web address kept as written")
            << "https://example.org/a%20b?q=1#top" << link << "https://example.org/a%20b?q=1#top"
            << "";
        QTest::newRow("relative target handed on") << "subject3" << link << "subject3"
                                                   << "";
        QTest::newRow("bad escape") << "https://example.org/a%zz" << link << "" << link;
        QTest::newRow("space in the host, its own failure")
            << "http://exa mple.org/" << video << "" << video;
    }
    void outsideLink_opensWhatParses_logsTheRestWithItsFailure() {
        QFETCH(QString, target);
        QFETCH(QString, failure);
        QFETCH(QString, opened);
        QFETCH(QString, logged);
        test::RecordingUrlLauncher urls;
        test::RecordingLog log;
        openOutsideLink(target, urls, log, failure);
        QStringList openedNow;
        for (const QUrl& url : urls.opened)
            openedNow << url.toString(QUrl::FullyEncoded);
        QCOMPARE(openedNow, opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(log.lines.size(), logged.isEmpty() ? 0 : 1);
        // The failure, then the parser's own reason (its words are Qt's).
        if (!logged.isEmpty())
            QVERIFY2(log.lines.front().startsWith(logged) &&
                         log.lines.front().contains(QStringLiteral("Invalid")),
                     qPrintable(log.lines.front()));
    }

    void debugLine_isCutAt2000CharactersEndingInAnEllipsis_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        const QString a(1999, QLatin1Char('a'));
        const QString emoji = QString::fromUtf8("😀");
        const QString ellipsis = QString::fromUtf8("…");
        QTest::newRow("short") << "Audio playing: assets/a1.mp3"
                               << "Audio playing: assets/a1.mp3";
        QTest::newRow("exactly 2000") << a + QLatin1Char('b') << a + QLatin1Char('b');
        QTest::newRow("2001") << a + QStringLiteral("bc") << a + ellipsis;
        const QString head = QStringLiteral("Error launching address: https://www.bing.com/?q=");
        QTest::newRow("an address of 600,000 characters")
            << head + QString(600000, QLatin1Char('x'))
            << head + QString(1999 - head.size(), QLatin1Char('x')) + ellipsis;
        // Characters, not UTF-16 units: an emoji counts once and is never split.
        QTest::newRow("2000 characters, 2001 units") << a + emoji << a + emoji;
        QTest::newRow("pair at the cut")
            << a.left(1998) + emoji + emoji + emoji << a.left(1998) + emoji + ellipsis;
        QTest::newRow("only pairs") << emoji.repeated(3000) << emoji.repeated(1999) + ellipsis;
        QTest::newRow("lone surrogates count once")
            << QString(2001, QChar(0xD800)) << QString(1999, QChar(0xD800)) + ellipsis;
    }
    void debugLine_isCutAt2000CharactersEndingInAnEllipsis() {
        QFETCH(QString, line);
        QFETCH(QString, written);
        QCOMPARE(boundedDebugLine(line), written);

        // The real log writes the bounded line, whoever wrote it.
        static QStringList captured;
        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& message) {
                if (QLatin1String(context.category) == QLatin1String("lumio"))
                    captured << message;
            });
        QtDebugLog().write(line);
        qInstallMessageHandler(previous);
        QCOMPARE(captured, QStringList{written});
    }

private:
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

LUMIO_TEST_MAIN(QGuiApplication, PlatformTests)
#include "platform_tests.moc"
