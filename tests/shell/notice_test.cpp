#include "shell/notice_bar.h"
#include "shell/theme.h"
#include "shell_fixture.h"
#include "shell_tests.h"

#include <QLabel>
#include <QTest>

using lumio::Notice;
using lumio::test::ShellFixture;

void NoticeTest::notices_showOneAtATimeForTheirDuration() {
    lumio::test::TestServices ts;
    ts.notices.show(Notice{QStringLiteral("first")});
    ts.notices.show(Notice{QStringLiteral("second"), 1000});
    QCOMPARE(ts.notices.current()->text, QStringLiteral("first"));
    QCOMPARE(ts.notices.waiting(), 1);
    ts.scheduler.advance(lumio::kStandardNoticeMs - 1);
    QCOMPARE(ts.notices.current()->text, QStringLiteral("first"));
    ts.scheduler.advance(1);
    QCOMPARE(ts.notices.current()->text, QStringLiteral("second"));
    ts.scheduler.advance(999);
    QVERIFY(ts.notices.current());
    ts.scheduler.advance(1);
    QVERIFY(!ts.notices.current());
}

void NoticeTest::clearAll_removesShownAndWaiting() {
    lumio::test::TestServices ts;
    ts.notices.show(Notice{QStringLiteral("a")});
    ts.notices.show(Notice{QStringLiteral("b")});
    ts.notices.clearAll();
    QVERIFY(!ts.notices.current());
    QCOMPARE(ts.notices.waiting(), 0);
    ts.notices.show(Notice{QStringLiteral("❌❌❌"), 3000, true});
    QCOMPARE(ts.notices.current()->text, QStringLiteral("❌❌❌"));
    ts.scheduler.advance(3000);
    QVERIFY(!ts.notices.current());
    ts.scheduler.advance(10000);
    QVERIFY(!ts.notices.current());
}

void NoticeTest::bar_showsTheCurrentNoticeAtTheBottom() {
    ShellFixture f;
    f.window->show();
    lumio::NoticeBar* bar = f.window->noticeBar();
    QVERIFY(!bar->isVisible());
    f.ts.notices.show(Notice{QStringLiteral("Statistics copied to Clipboard")});
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->shownText(), QStringLiteral("Statistics copied to Clipboard"));
    QCOMPARE(bar->geometry().bottom(), f.window->rect().bottom());
    QCOMPARE(bar->width(), f.window->width());
    f.window->resize(1000, 700);
    QCOMPARE(bar->geometry().bottom(), f.window->rect().bottom());
    QCOMPARE(bar->width(), 1000);
    f.ts.scheduler.advance(lumio::kStandardNoticeMs);
    QVERIFY(!bar->isVisible());
}

void NoticeTest::resultNotice_staysInsideTheWindowAtEverySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("designed") << QSize(1280, 800);
    QTest::newRow("laptop") << QSize(1228, 768);
    QTest::newRow("minimum") << QSize(800, 560);
    QTest::newRow("small screen") << QSize(640, 480);
    QTest::newRow("narrow") << QSize(240, 560);
    QTest::newRow("lower than the notice") << QSize(800, 30);
}

void NoticeTest::resultNotice_staysInsideTheWindowAtEverySize() {
    QFETCH(QSize, size);
    ShellFixture f;
    f.window->setMinimumSize(1, 1);
    f.window->show();
    lumio::NoticeBar* bar = f.window->noticeBar();
    const auto* text = bar->findChild<QLabel*>(QStringLiteral("noticeText"));
    f.ts.notices.show(Notice{
        QStringLiteral("YOUR RESULT: 100/100. ❌❌❌=12. Date & Time: 2024-05-01 14:03:09"), 900000});
    // Shown before the window takes its size and after, the bar follows it.
    for (int pass = 0; pass < 2; ++pass) {
        f.window->resize(size);
        QCOMPARE(f.window->size(), size);
        QVERIFY2(f.window->rect().contains(bar->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(bar->x())
                                .arg(bar->y())
                                .arg(bar->width())
                                .arg(bar->height())));
        QCOMPARE(bar->geometry().bottom(), f.window->rect().bottom());
        QCOMPARE(bar->width(), size.width());
        // Where the window has the room, the whole text shows, wrapped as it needs.
        if (size.height() >= 200)
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
        f.window->resize(1280, 800);
    }
}

void NoticeTest::bar_drawsEmojiNoticesInTheEmojiFont() {
    ShellFixture f;
    f.window->show();
    f.ts.notices.show(Notice{QStringLiteral("❌❌❌"), 3000, true});
    auto* text = f.window->noticeBar()->findChild<QLabel*>(QStringLiteral("noticeText"));
    QCOMPARE(text->font().family(), lumio::theme::emojiFamily());
    QCOMPARE(text->font().pixelSize(), 20);
    f.ts.notices.clearAll();
    f.ts.notices.show(Notice{QStringLiteral("plain")});
    // A plain notice names no emoji family: the emoji font also holds digits and spaces,
    // which would be drawn from it ("YOUR RESULT: 71/100" came out in keycap glyphs).
    QVERIFY(!text->font().families().contains(lumio::theme::emojiFamily()));
    QVERIFY(text->font().family() != lumio::theme::emojiFamily());
}
