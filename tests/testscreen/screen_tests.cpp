#include "screen_tests.h"

#include "markdown/document_plain_text.h"
#include "markdown/markdown_view.h"
#include "reader/column_offsets.h"
#include "reader/reader_pane.h"
#include "reader/tool_column.h"
#include "test_services.h"
#include "testscreen/answer_key.h"
#include "testscreen/test_screen.h"
#include "testscreen/test_state.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

using namespace lumio;

namespace {

QString longText(const QString& label) {
    QString text;
    for (int n = 1; n <= 80; ++n)
        text +=
            QString("%1} %2 paragraph %1 with some words to fill a line.\n\n").arg(n).arg(label);
    return text;
}

// A test screen in a 1000×700 window, on the stack above a home screen.
struct ScreenFixture {
    explicit ScreenFixture(const QHash<QString, QString>& texts = {},
                           ColumnOffsets* offsets = nullptr) {
        QHash<QString, QString> all = texts;
        for (int n = 1; n <= kTestCount; ++n) {
            if (!all.contains(testTextPath(n)))
                all.insert(testTextPath(n), QString("1} Test text %1.\n").arg(n));
            if (!all.contains(answerTextPath(n)))
                all.insert(answerTextPath(n), QString("Answers %1\n\n# 1} key%1\n").arg(n));
        }
        world.loadContent(all);
        world.navigator.setRoot(&home);
        window.resize(1000, 700);
        screen = new TestScreen(world.services, answers, offsets, &window);
        screen->resize(window.size());
        world.navigator.pushOverlay(screen->state());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T = QWidget> T* find(const QString& name) const {
        return screen->findChild<T*>(name);
    }

    QString shownText(const char* pane) const {
        return documentPlainText(*find<MarkdownView>(pane)->document());
    }

    test::TestServices world;
    AnswerSlots answers;
    QObject home;
    QWidget window;
    TestScreen* screen = nullptr;
};

QStringList expectedOrder() {
    QStringList names{"searchButton", "backButton"};
    for (const QString prefix : {"TR", "TL"}) {
        for (int n = 2; n <= 19; ++n)
            names << prefix + QString::number(n);
        names << prefix + "1";
    }
    return names;
}

} // namespace

void ScreenTests::column_holdsFortyControlsInOrder() {
    ScreenFixture f;
    const QStringList names = expectedOrder();
    QCOMPARE(names.size(), 40);
    QCOMPARE(names.at(20), "TR1");
    QCOMPARE(names.at(39), "TL1");
    int lastBottom = -1;
    for (const QString& name : names) {
        QWidget* control = f.find(name);
        QVERIFY2(control, qPrintable(name));
        const QRect box(control->mapTo(f.screen->toolColumn()->widget(), QPoint()),
                        control->size());
        QVERIFY2(box.top() > lastBottom, qPrintable(name));
        lastBottom = box.bottom();
        QVERIFY(control->isEnabled());
    }
    QCOMPARE(f.find("searchButton")->mapTo(f.screen->toolColumn()->widget(), QPoint()).y(), 16);
}

void ScreenTests::controls_areNamedForTestsAndScreenReaders() {
    ScreenFixture f;
    QCOMPARE(f.find("searchButton")->toolTip(), "Search");
    QCOMPARE(f.find("backButton")->toolTip(), "Back");
    QCOMPARE(f.find("TR7")->toolTip(), "Answer text 7");
    QCOMPARE(f.find("TL7")->toolTip(), "Test text 7");
    // The visible label is a code; a screen reader hears what the button shows.
    QCOMPARE(f.find("TL7")->accessibleName(), "Test 7 questions");
    QCOMPARE(f.find("TR7")->accessibleName(), "Test 7 answer sheet");
    QCOMPARE(f.find<QAbstractButton>("TR12")->text(), "TR12");
    // Compact: no minimum size beyond the label and its 5 px padding.
    QVERIFY(f.find("TR12")->sizeHint().height() < 40);
}

void ScreenTests::testFiveThenAnswerSeven_byButtons_showsBothTexts() {
    ScreenFixture f;
    QTest::mouseClick(f.find("TL5"), Qt::LeftButton);
    QTest::mouseClick(f.find("TR7"), Qt::LeftButton);
    QVERIFY(f.shownText("leftText").contains("Test text 5."));
    QVERIFY(f.shownText("rightText").contains("Answers 7"));
    QCOMPARE(f.answers.at(1), "key7");
    QTest::mouseClick(f.find("TL9"), Qt::LeftButton);
    QVERIFY(f.shownText("leftText").contains("Test text 9."));
    QCOMPARE(f.answers.at(1), "key7");
    // No loading dialog stands between a press and its text.
    QCOMPARE(f.world.navigator.top(), f.screen->state());
}

void ScreenTests::panes_shareFiveToTwo_textOneWindowBelowTop() {
    ScreenFixture f;
    const int left = f.screen->leftPane()->width();
    const int right = f.screen->rightPane()->width();
    const int column = f.screen->toolColumn()->width();
    QCOMPARE(left + right + column, 1000 - 2 * TestScreen::kSideMargin);
    QVERIFY(qAbs(left * 2 - right * 5) <= 7);
    QCOMPARE(f.screen->leftPane()->topInset(), 700);
    QCOMPARE(f.screen->rightPane()->topInset(), 700);
    f.window.resize(1100, 760);
    f.screen->resize(f.window.size());
    QCOMPARE(f.screen->rightPane()->topInset(), 760);
}

void ScreenTests::panes_areNotSelectable_andNothingIsAppended() {
    ScreenFixture f;
    QVERIFY(!f.find<MarkdownView>("leftText")->isSelectable());
    QVERIFY(!f.find<MarkdownView>("rightText")->isSelectable());
    QVERIFY(!f.shownText("leftText").contains(QChar(0x200B)));
    QVERIFY(!f.shownText("rightText").contains(QChar(0x200B)));
}

void ScreenTests::keyLines_areInvisible_highlightInsideOneIsVisible() {
    ScreenFixture f({{answerTextPath(1), "Visible words\n\n# 4} Paris in spring\n"}});
    f.screen->state()->searchMarkdown("Paris");
    const QTextDocument* doc = f.find<MarkdownView>("rightText")->document();
    bool sawHeading = false;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QColor color = fragment.charFormat().foreground().color();
            if (fragment.text().contains("Visible"))
                QVERIFY(color.alpha() > 0);
            if (fragment.text().contains("in spring")) {
                sawHeading = true;
                QCOMPARE(color.alpha(), 0);
            }
            if (fragment.text() == "Paris") {
                QCOMPARE(color, QColor(Qt::black));
                QVERIFY(fragment.charFormat().background().color().alpha() > 0);
            }
        }
    }
    QVERIFY(sawHeading);
    QVERIFY(f.shownText("rightText").contains("Paris in spring"));
}

void ScreenTests::searchDialog_answersAreJudgedOnLeaving() {
    ScreenFixture f({{answerTextPath(1), "# 1} Paris\n# 2} Rome\n"}});
    for (const QString& answer : {QString("Paris"), QString("Rome")}) {
        QTest::mouseClick(f.find("searchButton"), Qt::LeftButton);
        auto* field = f.window.findChild<QLineEdit*>();
        QVERIFY(field);
        field->selectAll();
        QTest::keyClicks(field, answer);
        QTest::keyClick(field, Qt::Key_Return);
        f.world.scheduler.advance(1000);
        // The closed dialog goes before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(f.screen->state()->session().searchLog(), "- Paris\n- Rome\n");
    QTest::mouseClick(f.find("backButton"), Qt::LeftButton);
    QVERIFY(f.world.clipboard.text.contains("\nYOUR TEXT:\n- Paris\n- Rome\n\nMISSING TEXT:\n\n"));
    QVERIFY(f.world.clipboard.text.contains("\n100/100\n"));
}

void ScreenTests::backArrow_writesReport_closesScreenAtOnce() {
    ScreenFixture f;
    f.world.clipboard.text = "copied before";
    QTest::mouseClick(f.find("backButton"), Qt::LeftButton);
    QVERIFY(f.world.clipboard.text.startsWith("EXPECTED RESULTS:\n- key1\n"));
    QCOMPARE(f.world.navigator.top(), &f.home);
    QVERIFY(f.screen->state()->isDisposed());
    QVERIFY(f.world.notices.current()->text.startsWith("YOUR RESULT: 99/100. "));
}

void ScreenTests::modalOverlay_takesKeysTapsAndSearches_data() {
    QTest::addColumn<bool>("searchDialog");
    QTest::newRow("loading dialog") << false;
    QTest::newRow("search dialog") << true;
}

void ScreenTests::modalOverlay_takesKeysTapsAndSearches() {
    QFETCH(bool, searchDialog);
    ScreenFixture f({{testTextPath(1), longText("Left")}, {answerTextPath(1), longText("Right")}});
    f.screen->setFocus();
    if (searchDialog)
        QTest::mouseClick(f.find("searchButton"), Qt::LeftButton);
    else
        f.world.navigator.pushOverlay(Overlay::Loading);
    QObject* overlay = f.world.navigator.top();
    QVERIFY(overlay && overlay != f.screen->state());
    const int depth = f.world.navigator.depth();
    const qsizetype fields = f.window.findChildren<QLineEdit*>().size();
    QVERIFY(f.screen->toolColumn()->maximumOffset() > 0);

    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(f.screen, key);
    // The buttons are pressed directly, as a screen reader's action would, past the barrier.
    f.find<QAbstractButton>("searchButton")->click();
    f.find<QAbstractButton>("backButton")->click();
    f.screen->openSearchDialog();
    f.world.scheduler.advance(900);

    QCOMPARE(f.screen->leftPane()->scrollOffset(), 0);
    QCOMPARE(f.screen->rightPane()->scrollOffset(), 0);
    QCOMPARE(f.screen->toolColumn()->scrollOffset(), 0);
    QCOMPARE(f.world.navigator.depth(), depth);
    QCOMPARE(f.world.navigator.top(), overlay);
    QCOMPARE(f.window.findChildren<QLineEdit*>().size(), fields);
    QVERIFY(f.world.clipboard.written.isEmpty());
    QVERIFY(!f.screen->state()->isDisposed());
}

void ScreenTests::rightKey_movesOnlyTheRightPane() {
    ScreenFixture f({{testTextPath(1), longText("Left")}, {answerTextPath(1), longText("Right")}});
    f.screen->setFocus();
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(f.screen, Qt::Key_Right);
        f.world.scheduler.advance(300);
    }
    QCOMPARE(f.screen->rightPane()->scrollOffset(), 80);
    QCOMPARE(f.screen->leftPane()->scrollOffset(), 0);
    QTest::keyClick(f.screen, Qt::Key_Left);
    f.world.scheduler.advance(300);
    QCOMPARE(f.screen->leftPane()->scrollOffset(), 16);
}

void ScreenTests::columnOffset_isKeptBetweenOpenings() {
    ColumnOffsets offsets;
    {
        ScreenFixture f({}, &offsets);
        QVERIFY(f.screen->toolColumn()->maximumOffset() > 0);
        QTest::keyClick(f.screen, Qt::Key_Down);
        QCOMPARE(f.screen->toolColumn()->scrollOffset(), 50);
    }
    ScreenFixture again({}, &offsets);
    QCOMPARE(again.screen->toolColumn()->scrollOffset(), 50);
}
