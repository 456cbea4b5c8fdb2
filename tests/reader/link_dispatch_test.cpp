#include "doc_helpers.h"
#include "markdown/presentation.h"
#include "reader/link_dispatch.h"
#include "test_main.h"
#include "test_services.h"

#include <QTest>

using namespace lumio;

class LinkDispatchTests final : public QObject {
    Q_OBJECT

private slots:
    void handleMarkdownLink_checksInOrder_data();
    void handleMarkdownLink_checksInOrder();
    void highlightedMp3InClipTarget_goesToUrlLauncher();
};

void LinkDispatchTests::handleMarkdownLink_checksInOrder_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("clip");   // played clip, if any
    QTest::addColumn<QString>("opened"); // address handed to the launcher, if any
    QTest::addColumn<QString>("logged"); // start of the debug line, if any
    QTest::newRow("no target") << false << ""
                               << ""
                               << ""
                               << "";
    QTest::newRow("clip") << true << "a12.mp3"
                          << "assets/a12.mp3"
                          << ""
                          << "";
    QTest::newRow("clip before video rule") << true << "youtube.com/a.mp3"
                                            << "assets/youtube.com/a.mp3"
                                            << ""
                                            << "";
    QTest::newRow("upper-case MP3 is no clip") << true << "a12.MP3"
                                               << ""
                                               << "a12.MP3"
                                               << "";
    QTest::newRow("video address") << true << "https://www.youtube.com/watch?v=x"
                                   << ""
                                   << "https://www.youtube.com/watch?v=x"
                                   << "";
    QTest::newRow("short video address") << true << "https://youtu.be/x"
                                         << ""
                                         << "https://youtu.be/x"
                                         << "";
    QTest::newRow("web address") << true << "https://example.org/a%20b"
                                 << ""
                                 << "https://example.org/a%20b"
                                 << "";
    QTest::newRow("subject target is just an address") << true << "subject3"
                                                       << ""
                                                       << "subject3"
                                                       << "";
    QTest::newRow("unparsable video address") << true << "https://youtube.com/a%zz"
                                              << ""
                                              << ""
                                              << "Error opening YouTube link: ";
    QTest::newRow("unparsable address") << true << "https://example.org/a%zz"
                                        << ""
                                        << ""
                                        << "Error opening link: ";
}

void LinkDispatchTests::handleMarkdownLink_checksInOrder() {
    QFETCH(bool, present);
    QFETCH(QString, target);
    QFETCH(QString, clip);
    QFETCH(QString, opened);
    QFETCH(QString, logged);
    test::TestServices fakes;
    QStringList played;
    handleMarkdownLink(present ? std::optional<QString>(target) : std::nullopt, fakes.services,
                       [&](const QString& path) { played << path; });
    QCOMPARE(played, clip.isEmpty() ? QStringList() : QStringList{clip});
    QCOMPARE(fakes.urls.opened.size(), opened.isEmpty() ? size_t(0) : size_t(1));
    if (!opened.isEmpty())
        QCOMPARE(fakes.urls.opened.front().toString(QUrl::FullyEncoded), opened);
    QCOMPARE(fakes.log.lines.size(), logged.isEmpty() ? 0 : 1);
    if (!logged.isEmpty()) {
        QVERIFY2(fakes.log.lines.first().startsWith(logged), qPrintable(fakes.log.lines.first()));
        QVERIFY(fakes.log.lines.first().size() > logged.size()); // the parser's error text
    }
}

void LinkDispatchTests::highlightedMp3InClipTarget_goesToUrlLauncher() {
    const auto built = test::build(renderedText("Play [clip](a1.mp3).", "mp3", true));
    const QString href = test::formatOf(*built.document, "clip").anchorHref();
    QCOMPARE(href, QStringLiteral("a1.%60mp3%60"));
    test::TestServices fakes;
    bool played = false;
    handleMarkdownLink(href, fakes.services, [&](const QString&) { played = true; });
    QVERIFY(!played);
    QCOMPARE(fakes.urls.opened.size(), size_t(1));
    QCOMPARE(fakes.urls.opened.front().toString(QUrl::FullyEncoded), href);
}

int runLinkDispatchTests(int argc, char** argv) {
    LinkDispatchTests test;
    return lumio::test::exec(test, argc, argv);
}

#include "link_dispatch_test.moc"
