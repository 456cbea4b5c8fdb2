#include "accessible_tree.h"
#include "app_fixture.h"
#include "reader/result_panel.h"
#include "test_main.h"

#include <QLineEdit>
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
    void announcement_isANotificationShownAfreshUnseen();
    void search_givesTheKeyboardBackToTheMagnifier_data();
    void search_givesTheKeyboardBackToTheMagnifier();
    void subject_isNamedByItsTitle_andStartsAtTheLeftText_data();
    void subject_isNamedByItsTitle_andStartsAtTheLeftText();
    void searchField_readsItsLastTermWhole_data();
    void searchField_readsItsLastTermWhole();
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
    // A notification: screen readers speak it as it is shown, not only its role.
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::Notification);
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
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::Notification);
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

namespace {

// Counts the times a widget is shown.
class ShowCount final : public QObject {
public:
    explicit ShowCount(QWidget* widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

// Screen readers speak a notification when it is shown: each announcement is shown anew,
// the same text twice too, and nothing of it is drawn or shown as a notice.
void AnnouncementTest::announcement_isANotificationShownAfreshUnseen() {
    AppFixture f;
    QWidget* announcer = f.find(QStringLiteral("announcer"));
    QVERIFY(announcer && !announcer->isVisible());
    ShowCount count(announcer);
    const QStringList texts{QStringLiteral("Playing"), QStringLiteral("Playing"),
                            QStringLiteral("Paused")};
    for (const QString& text : texts) {
        f.ts.notices.announce(text);
        QVERIFY(announcer->isVisible());
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(spoken->role(), QAccessible::Notification);
        QCOMPARE(spoken->text(QAccessible::Name), text);
    }
    QCOMPARE(count.shows, texts.size());
    QVERIFY(!f.find(QStringLiteral("noticeBar"))->isVisible());
    QVERIFY(announcer->width() <= 1 && announcer->height() <= 1);
}

void AnnouncementTest::search_givesTheKeyboardBackToTheMagnifier_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("query");
    QTest::newRow("subject, found")
        << QStringLiteral("/subject1") << QStringLiteral("paragraph 7.");
    QTest::newRow("subject, missed") << QStringLiteral("/subject1") << QStringLiteral("zebra");
    QTest::newRow("test, found") << QStringLiteral("/subject20") << QStringLiteral("paragraph 7.");
}

void AnnouncementTest::search_givesTheKeyboardBackToTheMagnifier() {
    QFETCH(QString, route);
    QFETCH(QString, query);
    AppFixture f;
    QWidget* screen = f.open(route);
    QVERIFY(screen);
    auto* magnifier = screen->findChild<QWidget*>(QStringLiteral("searchButton"));
    QVERIFY(magnifier);
    magnifier->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.focused(), magnifier);
    QVERIFY(f.openSearch());
    QVERIFY(f.focused() != magnifier);
    f.submit(query);
    QCOMPARE(f.focused(), magnifier);
}

void AnnouncementTest::subject_isNamedByItsTitle_andStartsAtTheLeftText_data() {
    QTest::addColumn<QString>("leftText");
    QTest::addColumn<QString>("name");
    QTest::newRow("first heading") << "1} Hi.\n\n## Lesson 1: **Meeting** people ##\n\n# Later\n"
                                   << "Lesson 1: Meeting people";
    QTest::newRow("heading in code is no title") << "```\n# not this\n```\n\n# Meeting people\n"
                                                 << "Meeting people";
    QTest::newRow("no heading") << "1} Hi.\n"
                                << "Subject1";
}

void AnnouncementTest::subject_isNamedByItsTitle_andStartsAtTheLeftText() {
    QFETCH(QString, leftText);
    QFETCH(QString, name);
    AppFixture f;
    f.ts.loadContent({{QStringLiteral("assets/md/Sub1_L.md"), leftText}});
    QWidget* screen = f.open(QStringLiteral("/subject1"));
    QVERIFY(screen);
    QCOMPARE(QAccessible::queryAccessibleInterface(screen)->text(QAccessible::Name), name);
    f.ts.scheduler.runDue();
    QCOMPARE(f.focused(), screen->findChild<QWidget*>(QStringLiteral("leftText")));
}

void AnnouncementTest::searchField_readsItsLastTermWhole_data() {
    QTest::addColumn<QString>("route"); // empty: the home screen
    QTest::newRow("home") << QString();
    QTest::newRow("subject") << QStringLiteral("/subject1");
    QTest::newRow("test") << QStringLiteral("/subject20");
}

// Opened again, the field is an editable text holding the last term whole, selected: each
// offset, its end too, stands in one attribute run over it (an empty run cuts a letter off).
void AnnouncementTest::searchField_readsItsLastTermWhole() {
    QFETCH(QString, route);
    AppFixture f;
    QVERIFY(route.isEmpty() || f.open(route));
    QLineEdit* field = f.searchAndReopen(QStringLiteral("hello"));
    QVERIFY(field);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Search term"));
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("hello"));
    QVERIFY(read->state().editable && read->state().focused);
    QVERIFY(read->editableTextInterface());
    QAccessibleTextInterface* text = read->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 5);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(0, 5));
    QCOMPARE(text->cursorPosition(), 5);
    for (int offset = 0; offset <= 5; ++offset) {
        text->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset <= end && start < end,
                 qPrintable(QStringLiteral("run [%1, %2) at %3").arg(start).arg(end).arg(offset)));
        QCOMPARE(text->text(start, end), QStringLiteral("hello"));
    }
    QCOMPARE(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("hello"));
}

int runAnnouncementTest(int argc, char** argv) {
    AnnouncementTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "announcement_test.moc"
