#include "accessible_tree.h"
#include "app_fixture.h"
#include "home/main_app.h"
#include "home/main_app_state.h"
#include "markdown/markdown_view.h"
#include "markdown/style_sheet.h"
#include "reader/reader_pane.h"
#include "test_main.h"

#include <QMenu>
#include <QTest>

using lumio::test::AppFixture;

namespace {

// What stands on the window when its tree is read.
enum class Scene {
    Home,
    HomeSearchDialog,
    HomeResults,
    LoadingTransition,
    Subject,
    SubjectCodeBox,
    SubjectSearchDialog,
    SubjectResults,
    Test,
    TestSearchDialog,
    TestResults,
    Notice,
};

bool setUp(AppFixture& f, Scene scene) {
    switch (scene) {
    case Scene::Home:
        return true;
    case Scene::HomeSearchDialog:
        return f.openSearch() != nullptr;
    case Scene::HomeResults:
        f.openSearch();
        f.submit(QStringLiteral("Text"));
        return f.find(QStringLiteral("resultPanel"))->isVisible();
    case Scene::LoadingTransition: {
        f.home->state()->handleMarkdownLink(QStringLiteral("subject1"));
        auto* barrier = f.find(QStringLiteral("loadingBarrier"));
        return barrier && barrier->isVisible();
    }
    case Scene::Subject:
        return f.open(QStringLiteral("/subject1")) != nullptr;
    case Scene::SubjectCodeBox: {
        QWidget* screen = f.open(QStringLiteral("/subject1"));
        if (!screen)
            return false;
        // A code line too wide for its box: the box scrolls sideways under its own bar.
        screen->findChild<lumio::ReaderPane*>(QStringLiteral("leftPane"))
            ->setContent(QStringLiteral("1} Code:\n\n```\n") + QString(400, u'x') +
                             QStringLiteral("\n```\n"),
                         lumio::StyleSheet::subject(20));
        return screen->findChild<QWidget*>(QStringLiteral("codeBox")) != nullptr;
    }
    case Scene::SubjectSearchDialog:
        return f.open(QStringLiteral("/subject1")) && f.openSearch();
    case Scene::SubjectResults:
        if (!f.open(QStringLiteral("/subject1")) || !f.openSearch())
            return false;
        f.submit(QStringLiteral("Text"));
        return f.window->currentScreen()
            ->findChild<QWidget*>(QStringLiteral("resultPanel"))
            ->isVisible();
    case Scene::Test:
        return f.open(QStringLiteral("/subject20")) != nullptr;
    case Scene::TestSearchDialog:
        return f.open(QStringLiteral("/subject20")) && f.openSearch();
    case Scene::TestResults:
        if (!f.open(QStringLiteral("/subject20")) || !f.openSearch())
            return false;
        f.submit(QStringLiteral("Text"));
        return f.window->currentScreen()
            ->findChild<QWidget*>(QStringLiteral("resultPanel"))
            ->isVisible();
    case Scene::Notice:
        f.ts.notices.show({QStringLiteral("Statistics copied to Clipboard")});
        return f.find(QStringLiteral("noticeBar"))->isVisible();
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class NamesTest final : public QObject {
    Q_OBJECT

private slots:
    void everyControl_hasANameAndATooltip_data();
    void everyControl_hasANameAndATooltip();
    void lookupMenuEntries_areNamedAndDescribed();
    void window_isAWindowNamedByItsTitle();
    void modalBarrier_isAModalDialogAroundTheKeyboard_data();
    void modalBarrier_isAModalDialogAroundTheKeyboard();
    void backArrow_tellsScreenReadersWhatItCopies_data();
    void backArrow_tellsScreenReadersWhatItCopies();
};

void NamesTest::everyControl_hasANameAndATooltip_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<int>("fewestControls");
    QTest::newRow("home") << Scene::Home << 4;
    QTest::newRow("home, search dialog") << Scene::HomeSearchDialog << 5;
    QTest::newRow("home, result panel") << Scene::HomeResults << 5;
    QTest::newRow("loading transition") << Scene::LoadingTransition << 4;
    QTest::newRow("subject") << Scene::Subject << 6;
    QTest::newRow("subject, code box") << Scene::SubjectCodeBox << 8;
    QTest::newRow("subject, search dialog") << Scene::SubjectSearchDialog << 7;
    QTest::newRow("subject, result panel") << Scene::SubjectResults << 7;
    QTest::newRow("test") << Scene::Test << 42;
    QTest::newRow("test, search dialog") << Scene::TestSearchDialog << 43;
    QTest::newRow("test, result panel") << Scene::TestResults << 43;
    QTest::newRow("notice") << Scene::Notice << 4;
}

void NamesTest::everyControl_hasANameAndATooltip() {
    QFETCH(Scene, scene);
    QFETCH(int, fewestControls);
    AppFixture f;
    QVERIFY(setUp(f, scene));
    const auto controls = lumio::test::interactiveControls(f.window.get());
    // The walk must reach the screen's controls, not stop at the window.
    QVERIFY2(controls.size() >= fewestControls, qPrintable(QString::number(controls.size())));
    const QStringList problems = lumio::test::accessibilityProblems(controls);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void NamesTest::lookupMenuEntries_areNamedAndDescribed() {
    AppFixture f;
    QVERIFY(f.open(QStringLiteral("/subject1")));
    QMenu* menu = f.copyAndWaitForMenu(QStringLiteral("apple"));
    QVERIFY(menu);
    const auto controls = lumio::test::interactiveControls(menu);
    QCOMPARE(controls.size(), 4);
    const QStringList problems = lumio::test::accessibilityProblems(controls);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(menu->toolTipsVisible());
}

void NamesTest::window_isAWindowNamedByItsTitle() {
    AppFixture f;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.window.get());
    QVERIFY(window);
    // Screen readers name an application's window by a window role, not a plain pane.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Lumio"));
}

void NamesTest::modalBarrier_isAModalDialogAroundTheKeyboard_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("barrier");
    QTest::addColumn<QString>("name");
    QTest::newRow("home, search dialog") << Scene::HomeSearchDialog << "homeSearchDialog"
                                         << "Search the library";
    // Named by what it shows, the countdown.
    QTest::newRow("loading transition") << Scene::LoadingTransition << "loadingBarrier"
                                        << "3, 2, 1...";
}

void NamesTest::modalBarrier_isAModalDialogAroundTheKeyboard() {
    QFETCH(Scene, scene);
    QFETCH(QString, barrier);
    QFETCH(QString, name);
    AppFixture f;
    QVERIFY(setUp(f, scene));
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(f.find(barrier));
    QVERIFY(dialog);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QVERIFY(dialog->state().modal);
    QCOMPARE(dialog->text(QAccessible::Name), name);
    // Screen readers take whatever has the keyboard for the dialog's, not the window's: a
    // caret that moves in a field of the dialog before its focus is read is no silent
    // focus change in the window then.
    QWidget* focused = f.focused();
    QVERIFY(focused);
    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(focused);
    while (at && at->role() != QAccessible::Dialog && at->role() != QAccessible::Window)
        at = at->parent();
    QVERIFY2(at && at->object() == f.find(barrier), qPrintable(focused->objectName()));
}

void NamesTest::backArrow_tellsScreenReadersWhatItCopies_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("copied");
    QTest::newRow("subject") << QStringLiteral("/subject1") << QStringLiteral("statistics");
    QTest::newRow("test") << QStringLiteral("/subject20") << QStringLiteral("report");
}

void NamesTest::backArrow_tellsScreenReadersWhatItCopies() {
    QFETCH(QString, route);
    QFETCH(QString, copied);
    AppFixture f;
    QWidget* screen = f.open(route);
    QVERIFY(screen);
    QAccessibleInterface* back =
        QAccessible::queryAccessibleInterface(screen->findChild<QWidget*>("backButton"));
    QVERIFY(back);
    QCOMPARE(back->text(QAccessible::Name), QStringLiteral("Back"));
    const QString description = back->text(QAccessible::Description);
    QVERIFY2(description.contains(copied) && description.contains(QLatin1String("clipboard")),
             qPrintable(description));
}

int runNamesTest(int argc, char** argv) {
    NamesTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "names_test.moc"
