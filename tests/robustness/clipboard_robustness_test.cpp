#include "reader/clipboard_watch.h"
#include "reader/column_offsets.h"
#include "reader/lookup_addresses.h"
#include "reader/plain_text.h"
#include "reader/result_panel.h"
#include "screen_world.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"
#include "suites.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <memory>

using namespace lumio;
using namespace lumio::test;

namespace {

// About ten megabytes as a learner might copy them from a formatted page.
QString tenMegabytes() {
    const QString piece = QStringLiteral("Lumen **bold** `code` ~~gone~~ \u207F\u1D50 words\t\n\n");
    return piece.repeated(10 * 1024 * 1024 / piece.size());
}

// The same characters in a string of its own, as the system clipboard hands over on each
// read (nothing is shared with the text read before).
QString freshCopy(const QString& text) {
    return QString(text.constData(), text.size());
}

QList<QMenu*> lookupMenus(QWidget* screen) {
    return screen->window()->findChildren<QMenu*>(QStringLiteral("lookupMenu"));
}

} // namespace

// The clipboard watch of a subject screen with a huge copied text.
class ClipboardRobustnessTest final : public QObject {
    Q_OBJECT

private slots:
    void tenMegabyteText_isConvertedOnceAndPollingStaysCheap_data();
    void tenMegabyteText_isConvertedOnceAndPollingStaysCheap();
};

void ClipboardRobustnessTest::tenMegabyteText_isConvertedOnceAndPollingStaysCheap_data() {
    QTest::addColumn<bool>("copiedWhileOpen");
    QTest::newRow("on the clipboard before opening") << false;
    QTest::newRow("copied while the screen is open") << true;
}

void ClipboardRobustnessTest::tenMegabyteText_isConvertedOnceAndPollingStaysCheap() {
    QFETCH(bool, copiedWhileOpen);
    const QString big = tenMegabytes();
    QElapsedTimer conversion;
    conversion.start();
    const QString plain = convertToPlainText(big);
    const qint64 conversionMs = std::max<qint64>(conversion.elapsed(), 1);
    QVERIFY(plain.startsWith(QStringLiteral("Lumen bold code gone words Lumen")));

    TestServices t;
    preloadWith(t, {});
    QObject home;
    ColumnOffsets offsets;
    std::unique_ptr<SubjectScreen> screen;
    t.navigator.setRoot(&home);
    t.navigator.setRouteBuilder([&](const Route& route) -> QObject* {
        screen = std::make_unique<SubjectScreen>(t.services, *SubjectCatalogue::find(route.subject),
                                                 offsets);
        return screen->state();
    });
    if (!copiedWhileOpen)
        t.clipboard.text = freshCopy(big);
    QVERIFY(t.navigator.pushRoute(QStringLiteral("/subject1")));
    screen->resize(1000, 700);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    t.scheduler.runDue();

    QElapsedTimer timer;
    timer.start();
    if (copiedWhileOpen) {
        t.clipboard.text = freshCopy(big);
        t.scheduler.advance(kClipboardPollMs);
        // A new text: the look-up menu, its addresses built from the plain form.
        QCOMPARE(lookupMenus(screen.get()).size(), 1);
        auto* search =
            lookupMenus(screen.get()).first()->findChild<QAction*>(QStringLiteral("lookupSearch"));
        QVERIFY(search);
        search->trigger();
        QCOMPARE(t.urls.opened.size(), std::size_t(1));
        const QByteArray address = t.urls.opened.front().toEncoded();
        QVERIFY(
            address.startsWith("https://www.bing.com/search?q=Lumen%20bold%20code%20gone%20words"));
        // Ten megabytes make no address the system could open: it carries what fits.
        QVERIFY(address.size() <= kMaxLookupAddressBytes);
        QVERIFY(address.size() > kMaxLookupAddressBytes - 12);
        QCOMPARE(t.log.lines.filter(QStringLiteral("Copied text cut to fit the address: ")).size(),
                 1);
    }
    QCOMPARE(screen->state()->clipboardWatch().lastClipboardText(), std::optional<QString>(plain));
    const qint64 firstMs = timer.elapsed();

    // Ten more polls, each reading the same text anew: compared, never converted again.
    const int readsBefore = t.clipboard.readCount;
    qint64 pollMs = 0;
    for (int tick = 0; tick < 10; ++tick) {
        t.clipboard.text = freshCopy(big);
        timer.restart();
        t.scheduler.advance(kClipboardPollMs);
        pollMs += timer.elapsed();
    }
    QCOMPARE(t.clipboard.readCount, readsBefore + 10);
    QCOMPARE(lookupMenus(screen.get()).size(), copiedWhileOpen ? 1 : 0);
    const QByteArray costs = "conversion " + QByteArray::number(conversionMs) + " ms, first poll " +
                             QByteArray::number(firstMs) + " ms, ten polls " +
                             QByteArray::number(pollMs) + " ms";
    qInfo("%s", costs.constData());
    // Converting on every poll would cost ten conversions; allow a third of one per poll.
    QVERIFY2(pollMs * 3 < conversionMs * 10, costs);

    for (QMenu* menu : lookupMenus(screen.get()))
        menu->close();
    // The screen still searches and leaves.
    screen->state()->searchMarkdown(QStringLiteral("Text of"));
    QVERIFY(screen->resultPanel()->isVisible());
    screen->state()->goBack();
    QCOMPARE(t.navigator.depth(), 1);
    QCOMPARE(t.clipboard.written.size(), 1);
}

LUMIO_TEST_SUITE(ClipboardRobustnessTest, runClipboardRobustnessTests)
#include "clipboard_robustness_test.moc"
