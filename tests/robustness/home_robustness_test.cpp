#include "home/library_result_panel.h"
#include "home/main_app.h"
#include "home/main_app_state.h"
#include "markdown/markdown_view.h"
#include "pathological_texts.h"
#include "screen_world.h"
#include "shell/main_window.h"
#include "suites.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <memory>

using namespace lumio;
using namespace lumio::test;

namespace {

const QString kFirstSubjectText = QStringLiteral("assets/md/Sub1_L.md");

// The home screen in the application's window over fakes; route screens are plain
// widgets that remember their route.
struct HomeWorld {
    explicit HomeWorld(const QByteArray& homeText) {
        // The library search reads the hostile text too, as the first subject text.
        preloadWith(t, {{kFirstSubjectText, homeText}});
        t.assets.setBytes(MainAppState::homeTextPath(), homeText);
        window = std::make_unique<MainWindow>(
            t.services, t.notices, [this](const Route& route, Services&, QWidget* parent) {
                built << route.name;
                auto* screen = new QWidget(parent);
                screen->setObjectName(route.name);
                return BuiltScreen{screen, screen};
            });
        home = new MainApp(t.services, window->screenHost());
        window->setHome(BuiltScreen{home, home->state()});
        window->show();
    }
    ~HomeWorld() { window.reset(); }

    // The magnifier, the term typed, Enter.
    bool search(const QString& term) {
        auto* button = window->findChild<QAbstractButton*>(QStringLiteral("searchButton"));
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("homeSearchField"));
        if (!field)
            return false;
        field->setText(term);
        QTest::keyClick(field, Qt::Key_Return);
        flushDeletes();
        return true;
    }

    QStringList panelLabels() const {
        return window->findChild<LibraryResultPanel*>(QStringLiteral("resultPanel"))->labels();
    }

    TestServices t;
    QStringList built;
    std::unique_ptr<MainWindow> window;
    MainApp* home = nullptr;
};

} // namespace

// The home screen with a hostile home text, which is also one of the subject texts the
// library search reads.
class HomeRobustnessTest final : public QObject {
    Q_OBJECT

public:
    explicit HomeRobustnessTest(InputSet inputs)
        : inputs_(inputs) {}

private slots:
    void pathologicalHomeText_rendersSearchesAndKeepsWorking_data();
    void pathologicalHomeText_rendersSearchesAndKeepsWorking();

private:
    InputSet inputs_;
};

void HomeRobustnessTest::pathologicalHomeText_rendersSearchesAndKeepsWorking_data() {
    QTest::addColumn<QByteArray>("bytes");
    for (const PathologicalText& text : inputsOf(inputs_))
        QTest::newRow(text.name) << text.bytes;
}

void HomeRobustnessTest::pathologicalHomeText_rendersSearchesAndKeepsWorking() {
    QFETCH(QByteArray, bytes);
    QElapsedTimer timer;
    timer.start();

    HomeWorld w(bytes);
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QCOMPARE(w.home->state()->textState(), MainAppState::TextState::Ready);
    auto* text = w.window->findChild<MarkdownView*>(QStringLiteral("homeText"));
    QVERIFY(text && text->isVisible());
    QVERIFY(text->document()->toPlainText().contains(kNeedle));

    QVERIFY(w.search(kNeedle));
    QCOMPARE(w.home->state()->resultLabels(), QStringList{QStringLiteral("~Sub-1_L")});
    QCOMPARE(w.panelLabels(), QStringList{QStringLiteral("~Sub-1_L")});

    // Another search, and a subject link, still work.
    QVERIFY(w.search(QStringLiteral("Text of")));
    QCOMPARE(w.home->state()->resultLabels().size(), 37);
    QVERIFY(!w.home->state()->resultLabels().contains(QStringLiteral("~Sub-1_L")));
    w.home->state()->handleMarkdownLink(QStringLiteral("subject3"));
    w.t.scheduler.advance(1000);
    QCOMPARE(w.built, QStringList{QStringLiteral("/subject3")});
    qInfo("%s", elapsedMessage(timer).constData());
}

LUMIO_INPUT_SUITE(HomeRobustnessTest, runHomeRobustnessTests)
#include "home_robustness_test.moc"
