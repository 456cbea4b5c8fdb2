#include "accessible_tree.h"
#include "app_fixture.h"
#include "reader/result_panel.h"
#include "test_main.h"

#include <QTest>
#include <QTextDocument>

using lumio::ResultPanel;
using lumio::test::AppFixture;

class AnnouncementTest final : public QObject {
    Q_OBJECT

private slots:
    void readerResultPanel_isReadAndAnnouncedAsText_data();
    void readerResultPanel_isReadAndAnnouncedAsText();
    void homeResultPanel_isReadAndAnnouncedAsText();
    void notice_isAnnouncedAsANotificationWithItsText_data();
    void notice_isAnnouncedAsANotificationWithItsText();
};

void AnnouncementTest::readerResultPanel_isReadAndAnnouncedAsText_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("subject") << QStringLiteral("/subject1");
    QTest::newRow("test") << QStringLiteral("/subject20");
}

void AnnouncementTest::readerResultPanel_isReadAndAnnouncedAsText() {
    QFETCH(QString, route);
    AppFixture f;
    QVERIFY(f.open(route));
    auto* panel = f.window->currentScreen()->findChild<ResultPanel*>(QStringLiteral("resultPanel"));
    QVERIFY(panel);
    for (const QString& query : {QStringLiteral("paragraph 7."), QStringLiteral("paragraph 12.")}) {
        QVERIFY(f.openSearch());
        f.submit(query);
        QVERIFY(panel->isVisible());
        const QString shown = panel->document().toPlainText().trimmed();
        QVERIFY(!shown.isEmpty());
        // A screen reader reads the panel's text as it is drawn, the new text each time.
        QCOMPARE(lumio::test::staticTexts(panel).join(QLatin1Char('\n')).trimmed(), shown);
    }
    QVERIFY(panel->document().toPlainText().contains(QStringLiteral("12}")));
}

void AnnouncementTest::homeResultPanel_isReadAndAnnouncedAsText() {
    AppFixture f;
    QVERIFY(f.openSearch());
    f.submit(QStringLiteral("Sub3_R"));
    QWidget* panel = f.find(QStringLiteral("resultPanel"));
    QVERIFY(panel->isVisible());
    QCOMPARE(lumio::test::staticTexts(panel), (QStringList{"🎉", "~Sub-3_R"}));

    QVERIFY(f.openSearch());
    f.submit(QStringLiteral("Sub4_L"));
    QCOMPARE(lumio::test::staticTexts(panel), (QStringList{"🎉", "~Sub-4_L"}));
}

void AnnouncementTest::notice_isAnnouncedAsANotificationWithItsText_data() {
    QTest::addColumn<QString>("route"); // empty: the notice is shown directly
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("notice");
    QTest::newRow("plain notice") << QString() << QString()
                                  << QStringLiteral("Statistics copied to Clipboard");
    QTest::newRow("home search without hits")
        << QStringLiteral("/") << QStringLiteral("zebra") << QStringLiteral("❌❌❌");
    QTest::newRow("subject search without hits")
        << QStringLiteral("/subject1") << QStringLiteral("zebra") << QStringLiteral("❌❌❌");
}

void AnnouncementTest::notice_isAnnouncedAsANotificationWithItsText() {
    QFETCH(QString, route);
    QFETCH(QString, query);
    QFETCH(QString, notice);
    AppFixture f;
    if (route.isEmpty()) {
        f.ts.notices.show({notice});
    } else {
        if (route != QLatin1String("/"))
            QVERIFY(f.open(route));
        QVERIFY(f.openSearch());
        f.submit(query);
    }
    QWidget* bar = f.find(QStringLiteral("noticeBar"));
    QVERIFY(bar->isVisible());
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(alert);
    QCOMPARE(alert->role(), QAccessible::Notification);
    QCOMPARE(alert->text(QAccessible::Name), notice);
    QCOMPARE(lumio::test::staticTexts(bar), QStringList{notice});
}

int runAnnouncementTest(int argc, char** argv) {
    AnnouncementTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "announcement_test.moc"
