#include "home/main_app_state.h"

#include "home/library_search.h"
#include "platform/asset_reader.h"
#include "platform/notices.h"
#include "platform/outside_link.h"
#include "shell/loading_transition.h"
#include "shell/navigator.h"
#include "shell/services.h"
#include "text/char_classes.h"

namespace lumio {

MainAppState::MainAppState(Services& services, QObject* parent)
    : QObject(parent)
    , services_(services) {}

void MainAppState::loadMarkdown() {
    const auto read = services_.assets.readText(homeTextPath());
    if (!read.ok()) {
        textState_ = TextState::Failed;
        homeText_.clear();
    } else {
        textState_ = TextState::Ready;
        homeText_ = read.value->isEmpty() ? noContentText() : *read.value;
    }
    emit changed();
}

void MainAppState::handleMarkdownLink(const std::optional<QString>& target) {
    if (!target)
        return;
    if (target->startsWith(QLatin1String("subject"))) {
        const QString route = QLatin1Char('/') + *target;
        Navigator& navigator = services_.navigator;
        // The screen is known now: it gets ready while the transition runs.
        if (navigator.isMounted(this))
            navigator.prepareRoute(route);
        executeWithLoading(services_, this, [&navigator, route] { navigator.pushRoute(route); });
        return;
    }
    openOutsideLink(*target, services_.urls, services_.log);
}

void MainAppState::setSearchField(const QString& text) {
    searchField_ = text;
}

void MainAppState::openSearchDialog(QObject* dialog) {
    if (!dialog || isSearchDialogOpen() || !services_.navigator.isTopmost(this))
        return;
    searchDialog_ = dialog;
    services_.navigator.pushOverlay(dialog);
}

bool MainAppState::isSearchDialogOpen() const {
    return searchDialog_ && services_.navigator.isMounted(searchDialog_);
}

void MainAppState::searchFocusChanged(bool hasFocus) {
    if (hasFocus || services_.navigator.isTopmost(this))
        return;
    closeSearchDialog();
}

void MainAppState::closeSearchDialog() {
    // Only the search dialog is closed here, never a screen or another dialog above it.
    if (searchDialog_ && services_.navigator.isTopmost(searchDialog_))
        services_.navigator.pop();
}

void MainAppState::submitSearch() {
    closeSearchDialog();
    search();
}

void MainAppState::search() {
    if (text::trimmed(searchField_).isEmpty())
        return;
    const QStringList hits = searchLibrary(services_.assets, fileLabels_, searchField_);
    if (!services_.navigator.isMounted(this))
        return;
    if (hits.isEmpty()) {
        services_.notices.clearAll();
        services_.notices.show(Notice{noHitsNotice(), kNoHitsNoticeMs, true});
        return;
    }
    showResultsDialog(hits);
}

void MainAppState::showResultsDialog(const QStringList& labels) {
    closeSearchDialog();
    panelVisible_ = true;
    resultLabels_ = labels;
    panelOffset_ = kNewPanelOffset;
    emit changed();
}

void MainAppState::dragPanel(const QPointF& delta) {
    panelOffset_ -= delta;
    emit changed();
}

void MainAppState::closePanel() {
    panelVisible_ = false;
    emit changed();
}

} // namespace lumio
