#include "testscreen/test_state.h"

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/notices.h"
#include "reader/document_search.h"
#include "reader/link_dispatch.h"
#include "reader/text_title.h"
#include "shell/content_repository.h"
#include "shell/navigator.h"
#include "shell/services.h"
#include "testscreen/answer_key.h"
#include "testscreen/test_report.h"

#include <QPointer>

namespace lumio {
namespace {

// A search without hits: "❌❌❌" for three seconds, in the emoji font.
const Notice kMissNotice{QStringLiteral("\u274C\u274C\u274C"), 3000, true};

} // namespace

QString testTextPath(int n) {
    return QStringLiteral("assets/md/Test") + QString::number(n) + QStringLiteral("_L.md");
}

QString answerTextPath(int n) {
    return QStringLiteral("assets/md/Test") + QString::number(n) + QStringLiteral("_R.md");
}

TestState::TestState(Services& services, AnswerSlots& expectedAnswers, QObject* parent)
    : QObject(parent)
    , services_(services)
    , expectedAnswers_(expectedAnswers)
    , session_(services.navigator, this)
    , clips_(services, this)
    , leftText_(services.content.getContent(testTextPath(1)))
    , rightText_(services.content.getContent(answerTextPath(1))) {}

TestState::~TestState() {
    dispose();
}

void TestState::initState() {
    loadData(answerTextPath(1));
}

void TestState::afterFirstFrame() {
    if (firstFrameSeen_ || session_.isDisposed())
        return;
    firstFrameSeen_ = true;
    clips_.preloadAudioFiles();
}

void TestState::dispose() {
    if (session_.isDisposed())
        return;
    session_.dispose();
    clips_.dispose();
}

void TestState::chooseTestText(int n) {
    leftText_ = services_.content.getContent(testTextPath(n));
    emit changed();
    services_.notices.announce(textTitle(leftText_, false));
}

void TestState::chooseAnswerText(int n) {
    loadData(answerTextPath(n));
    services_.notices.announce(textTitle(rightText_, false));
}

void TestState::loadData(const QString& path) {
    rightText_ = services_.content.getContent(path);
    loadStrings();
    emit changed();
}

void TestState::loadStrings() {
    expectedAnswers_.loadStrings(rightText_);
}

void TestState::submitSearch(const QString& query) {
    session_.setSearchField(query);
    session_.afterLoading(services_, [this, query] { searchMarkdown(query); });
}

void TestState::searchMarkdown(const QString& query) {
    session_.setSearchTerm(query);
    if (query.isEmpty()) {
        emit changed();
        return;
    }
    const SearchRun run = performSearch(query, session_.searchTerm(), &leftText_, &rightText_);
    if (run.found()) {
        logSearch(query);
        // A miss shows its notice; an answer found is said as plainly.
        services_.notices.announce(QStringLiteral("Answer found: ") + query);
        showResultDialog(run.outcome());
        return;
    }
    ++missCount_;
    if (session_.isMounted()) {
        services_.notices.clearAll();
        services_.notices.show(kMissNotice);
    }
    emit changed();
}

void TestState::logSearch(const QString& query) {
    session_.appendToLog(QStringLiteral("- ") + query + QLatin1Char('\n'));
}

void TestState::showResultDialog(const QString& text) {
    session_.showResult(text);
    emit changed();
}

void TestState::closeResultPanel() {
    session_.closePanel();
    emit changed();
}

void TestState::dragPanel(QPointF delta) {
    session_.dragPanel(delta);
    emit changed();
}

void TestState::copySearchStatsToClipboard() {
    const TestReport report =
        makeTestReport(expectedAnswers_, session_.searchLog(), missCount_, services_.clock.now());
    QPointer<TestState> self(this);
    Notices& notices = services_.notices;
    const int score = report.score;
    const QString stamp = report.timeStamp;
    services_.clipboard.writeText(report.text, [self, &notices, score,
                                                stamp](const QString& error) {
        if (!error.isEmpty() || !self || !self->session_.isMounted())
            return;
        notices.show({resultNoticeText(score, self->missCount_, stamp), kResultNoticeMs, false});
    });
    session_.clearLog();
    emit changed();
}

void TestState::goBack() {
    copySearchStatsToClipboard();
    if (services_.navigator.isTopmost(this))
        services_.navigator.pop();
}

void TestState::handleMarkdownLink(const std::optional<QString>& target) {
    lumio::handleMarkdownLink(target, services_,
                              [this](const QString& clipPath) { playPreloadedAudio(clipPath); });
}

void TestState::playPreloadedAudio(const QString& clipPath) {
    if (session_.isDisposed())
        return;
    clips_.playPreloadedAudio(clipPath);
    emit changed();
}

} // namespace lumio
