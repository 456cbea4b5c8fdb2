#include "fakes.h"
#include "reader/lookup_menu.h"
#include "shell/settings.h"
#include "test_main.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace lumio;
using lumio::test::RecordingUrlLauncher;

class LookupMenuTest : public QObject {
    Q_OBJECT

private:
    static QWidget* makeWindow() {
        auto* window = new QWidget;
        window->setObjectName(QStringLiteral("window"));
        window->resize(800, 600);
        window->show();
        return window;
    }
    LookupAddresses addresses() { return lookupAddresses(QStringLiteral("deux mots"), links_); }

    LinkSettings links_;
    lumio::test::RecordingLog log_;

private slots:
    void menu_standsAtWindowCentre_withFourEntriesInOrder() {
        std::unique_ptr<QWidget> window(makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        RecordingUrlLauncher urls;
        QCOMPARE(lookupMenuAnchor(window.get()), QPoint(400, 300));
        QMenu* menu =
            showLookupMenu(window.get(), lookupMenuAnchor(window.get()), addresses(), urls, log_);
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QStringList labels;
        for (QAction* a : menu->actions())
            labels << a->text();
        QCOMPARE(labels, (QStringList{"Search", "Translate", "Reverso", "Wiktionary"}));
        for (QAction* a : menu->actions())
            QVERIFY(a->isEnabled());
        QCOMPARE(menu->pos(), window->mapToGlobal(QPoint(400, 300)));
    }

    void choosingEntry_opensItsAddress_andClosesMenu_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("Search") << "Search"
                                << QByteArray("https://www.bing.com/search?q=deux%20mots");
        QTest::newRow("Translate")
            << "Translate"
            << QByteArray("https://translate.google.com/?sl=auto&tl=en&text=deux%20mots");
        QTest::newRow("Reverso") << "Reverso"
                                 << QByteArray("https://context.reverso.net/translation/");
        QTest::newRow("Wiktionary") << "Wiktionary" << QByteArray("https://www.wiktionary.org/");
    }

    void choosingEntry_opensItsAddress_andClosesMenu() {
        QFETCH(QString, entry);
        QFETCH(QByteArray, address);
        std::unique_ptr<QWidget> window(makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        RecordingUrlLauncher urls;
        QPointer<QMenu> menu =
            showLookupMenu(window.get(), lookupMenuAnchor(window.get()), addresses(), urls, log_);
        QAction* action = menu->findChild<QAction*>(QStringLiteral("lookup") + entry);
        QVERIFY(action);
        const QRect geometry = menu->actionGeometry(action);
        QTest::mouseClick(menu, Qt::LeftButton, {}, geometry.center());
        QCOMPARE(urls.opened.size(), std::size_t(1));
        QCOMPARE(urls.opened.at(0).toEncoded(), address);
        QTRY_VERIFY(menu.isNull()); // closed and deleted
    }

    void cutAddress_opensAndSaysToHowManyCharacters() {
        std::unique_ptr<QWidget> window(makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        RecordingUrlLauncher urls;
        log_.lines.clear();
        const LookupAddresses cut = lookupAddresses(QString(1 << 20, QLatin1Char('a')), links_);
        QMenu* menu = showLookupMenu(window.get(), {400, 300}, cut, urls, log_);
        // The heads of the two addresses differ in length, and so do their cuts.
        const struct {
            const char* entry;
            QUrl address;
            QStringList lines;
        } expected[] = {
            {"Search", cut.search, {"Copied text cut to fit the address: 131041 characters"}},
            {"Translate", cut.translate, {"Copied text cut to fit the address: 131022 characters"}},
            {"Reverso", cut.reverso, {}},
        };
        for (const auto& e : expected) {
            menu->findChild<QAction*>(QStringLiteral("lookup") + QLatin1String(e.entry))->trigger();
            QCOMPARE(urls.opened.back(), e.address);
            QCOMPARE(std::exchange(log_.lines, {}), e.lines);
        }
        QCOMPARE(urls.opened.size(), std::size_t(3));
    }

    void escape_closesWithoutOpening() {
        std::unique_ptr<QWidget> window(makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        RecordingUrlLauncher urls;
        QPointer<QMenu> menu =
            showLookupMenu(window.get(), lookupMenuAnchor(window.get()), addresses(), urls, log_);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(menu.isNull());
        QVERIFY(urls.opened.empty());
    }

    void clickOutside_closesWithoutOpening() {
        std::unique_ptr<QWidget> window(makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        RecordingUrlLauncher urls;
        QPointer<QMenu> menu = showLookupMenu(window.get(), {400, 300}, addresses(), urls, log_);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Through the window system, as a real click arrives, so the popup sees it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(menu.isNull());
        QVERIFY(urls.opened.empty());
    }

    void newMenu_replacesTheOpenOne_oneEscapeCloses_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("five copies in a row") << 5;
        QTest::newRow("copies as fast as a program makes them") << 300;
    }

    void newMenu_replacesTheOpenOne_oneEscapeCloses() {
        QFETCH(int, copies);
        std::unique_ptr<QWidget> window(makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        RecordingUrlLauncher urls;
        QPointer<QMenu> last;
        for (int copy = 0; copy < copies; ++copy)
            last = showLookupMenu(window.get(), {400, 300}, addresses(), urls, log_);
        // What was replaced is gone, not only hidden: nothing piles up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto menus = window->findChildren<QMenu*>(QStringLiteral("lookupMenu"));
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus.first(), last.data());
        QVERIFY(last->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), last.data());
        QTest::keyClick(last, Qt::Key_Escape);
        QTRY_VERIFY(last.isNull());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(urls.opened.empty());
    }

    void noWindow_opensNothing() {
        RecordingUrlLauncher urls;
        QVERIFY(!showLookupMenu(nullptr, {}, addresses(), urls, log_));
    }
};

LUMIO_TEST_MAIN(QApplication, LookupMenuTest)
#include "lookup_menu_test.moc"
