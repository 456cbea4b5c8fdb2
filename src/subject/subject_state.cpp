#include "subject/subject_state.h"

#include "platform/clipboard.h"
#include "platform/debug_log.h"
#include "platform/notices.h"
#include "reader/link_dispatch.h"
#include "shell/content_repository.h"
#include "shell/navigator.h"
#include "shell/services.h"

#include <QPointer>

namespace lumio {
namespace {

const QString kNoStatistics = QStringLiteral("No statistics available to copy");
const QString kStatisticsCopied = QStringLiteral("Statistics copied to Clipboard");
const QString kNoHitNotice = QStringLiteral("\u274C\u274C\u274C");

bool isOdd(qint64 count);

// The paragraph size after a switch that leaves the far pane's counter at `count`.
double fontSizeAfter(qint64 count) {
    return isOdd(count) ? SubjectState::kHiddenFontSize : SubjectState::kShownFontSize;
}

bool isOdd(qint64 count) {
    return count % 2 != 0;
}

} // namespace

SubjectState::SubjectState(Services& services, const SubjectEntry& entry, QObject* parent)
    : QObject(parent)
    , services_(services)
    , entry_(entry)
    , session_(services.navigator, this)
    , leftText_(services.content.getContent(entry.leftPath))
    , rightText_(services.content.getContent(entry.rightPath))
    , clipPlayer_(std::make_unique<ClipPlayer>(services, this))
    , clipboardWatch_(std::make_unique<ClipboardWatch>(
          services, this, [this](const QString& plain) { emit lookupRequested(plain); })) {}

SubjectState::~SubjectState() {
    dispose();
}

void SubjectState::initState() {
    if (!session_.isDisposed())
        clipboardWatch_->start();
}

void SubjectState::afterFirstFrame() {
    if (framed_ || session_.isDisposed())
        return;
    framed_ = true;
    clipPlayer_->preloadAudioFiles();
}

void SubjectState::dispose() {
    if (session_.isDisposed())
        return;
    session_.dispose();
    clipboardWatch_->stop();
    clipPlayer_->dispose();
}

void SubjectState::update() {
    emit changed();
}

void SubjectState::requestLeftTap() {
    if (services_.navigator.isMounted(this))
        emit switchAhead(!isOdd(leftPaneHidden_), !isOdd(rightPaneHidden_ + 1),
                         fontSizeAfter(rightPaneHidden_ + 1));
    session_.afterLoading(services_, [this] { handleLeftTap(); });
}

void SubjectState::requestRightTap() {
    if (services_.navigator.isMounted(this))
        emit switchAhead(!isOdd(leftPaneHidden_ + 1), !isOdd(rightPaneHidden_),
                         fontSizeAfter(leftPaneHidden_ + 1));
    session_.afterLoading(services_, [this] { handleRightTap(); });
}

void SubjectState::handleLeftTap() {
    ++rightPaneHidden_;
    fontSize_ = fontSizeAfter(rightPaneHidden_);
    update();
}

void SubjectState::handleRightTap() {
    ++leftPaneHidden_;
    fontSize_ = fontSizeAfter(leftPaneHidden_);
    update();
}

void SubjectState::submitSearch(const QString& query) {
    if (services_.navigator.isMounted(this))
        emit searchAhead(query);
    session_.afterLoading(services_, [this, query] { searchMarkdown(query); });
}

void SubjectState::searchMarkdown(const QString& query) {
    session_.setSearchTerm(query);
    if (query.isEmpty()) {
        update();
        return;
    }
    const SearchRun run = performSearch(query);
    if (run.found()) {
        const QString outcome = run.outcome();
        logSearch(query, outcome);
        showResultDialog(outcome);
        return;
    }
    logSearch(query, kNoHitOutcome);
    if (session_.isMounted()) {
        services_.notices.clearAll();
        services_.notices.show(Notice{kNoHitNotice, kNoHitNoticeMs, true});
    }
    update();
}

SearchRun SubjectState::performSearch(const QString& query) const {
    const bool leftHidden = isOdd(leftPaneHidden_);
    const bool rightHidden = isOdd(rightPaneHidden_);
    const QString* left = nullptr;
    const QString* right = nullptr;
    if (!leftHidden && !rightHidden) {
        left = &leftText_;
        right = &rightText_;
    } else if (rightHidden) {
        left = &leftText_; // also when the left pane is hidden as well
    } else {
        right = &rightText_;
    }
    return lumio::performSearch(query, session_.searchTerm(), left, right);
}

void SubjectState::logSearch(const QString& query, const QString& outcome) {
    session_.appendToLog(statisticsEntry(query, outcome));
}

void SubjectState::showResultDialog(const QString& text) {
    session_.showResult(text);
    update();
}

void SubjectState::closeResultPanel() {
    session_.closePanel();
    update();
}

void SubjectState::dragPanel(QPointF delta) {
    session_.dragPanel(delta);
    update();
}

void SubjectState::copySearchStatsToClipboard() {
    if (session_.searchLog().isEmpty()) {
        services_.notices.show(Notice{kNoStatistics});
        return;
    }
    QPointer<SubjectState> self(this);
    Services& services = services_;
    services_.clipboard.writeText(session_.searchLog(), [self, &services](const QString& error) {
        if (!error.isEmpty()) {
            services.log.write(QStringLiteral("Error copying statistics: ") + error);
            return;
        }
        if (self && self->session_.isMounted())
            services.notices.show(Notice{kStatisticsCopied});
    });
    session_.clearLog();
    update();
}

void SubjectState::goBack() {
    copySearchStatsToClipboard();
    if (services_.navigator.isTopmost(this))
        services_.navigator.pop();
}

void SubjectState::handleMarkdownLink(const std::optional<QString>& target) {
    lumio::handleMarkdownLink(target, services_,
                              [this](const QString& clipPath) { playPreloadedAudio(clipPath); });
}

void SubjectState::playPreloadedAudio(const QString& clipPath) {
    if (!session_.isDisposed())
        clipPlayer_->playPreloadedAudio(clipPath);
}

} // namespace lumio
