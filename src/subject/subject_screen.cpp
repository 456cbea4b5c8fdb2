#include "subject/subject_screen.h"

#include "controls/icon_button.h"
#include "markdown/markdown_view.h"
#include "markdown/presentation.h"
#include "markdown/style_sheet.h"
#include "platform/asset_reader.h"
#include "platform/scheduler.h"
#include "reader/column_offsets.h"
#include "reader/document_search_dialog.h"
#include "reader/lookup_menu.h"
#include "reader/reader_keys.h"
#include "reader/reader_pane.h"
#include "reader/result_panel.h"
#include "reader/tool_column.h"
#include "shell/navigator.h"
#include "shell/services.h"
#include "subject/subject_state.h"

namespace lumio {
namespace {

IconButton* toolButton(IconGlyph glyph, QColor color, const QString& name, const QString& text) {
    auto* button = new IconButton(glyph, color, kToolIconSize);
    button->describe(name, text);
    return button;
}

} // namespace

SubjectScreen::SubjectScreen(Services& services, const SubjectEntry& entry, ColumnOffsets& offsets,
                             QWidget* parent)
    : ReaderScreen(services, QStringLiteral("Left text"), QStringLiteral("Right text"), parent)
    , offsets_(offsets)
    , state_(new SubjectState(services, entry, this)) {
    setObjectName(QStringLiteral("subjectScreen"));
    setAccessibleName(entry.name);
    for (ReaderPane* pane : {left_, right_}) {
        pane->view()->setSelectable(true);
        connect(pane->view(), &MarkdownView::linkActivated, state_,
                [this](const QString& target) { state_->handleMarkdownLink(target); });
    }

    auto* search = toolButton(IconGlyph::Search, kSearchIconColor, QStringLiteral("searchButton"),
                              QStringLiteral("Search"));
    auto* back = toolButton(IconGlyph::Back, kBackIconColor, QStringLiteral("backButton"),
                            QStringLiteral("Back"));
    auto* rightArrow =
        toolButton(IconGlyph::CircledRight, kRightArrowColor, QStringLiteral("rightArrowButton"),
                   QStringLiteral("Show only the right text"));
    auto* leftArrow =
        toolButton(IconGlyph::CircledLeft, kLeftArrowColor, QStringLiteral("leftArrowButton"),
                   QStringLiteral("Show only the left text"));
    // Screen readers hear the whole of what a press does; the tooltips stay short.
    search->setAccessibleDescription(QStringLiteral("Search both texts of this subject"));
    back->setAccessibleDescription(
        QStringLiteral("Copy the search statistics to the clipboard and go back"));
    column_ = new ToolColumn({search, back, rightArrow, leftArrow}, this);
    connect(search, &IconButton::clicked, this, &SubjectScreen::openSearchDialog);
    connect(back, &IconButton::clicked, state_, &SubjectState::goBack);
    connect(rightArrow, &IconButton::clicked, state_, &SubjectState::requestRightTap);
    connect(leftArrow, &IconButton::clicked, state_, &SubjectState::requestLeftTap);
    column_->setScrollOffset(offsets_.offset(entry.name));
    connect(column_, &ToolColumn::scrolled, this,
            [this](int offset) { offsets_.setOffset(state_->entry().name, offset); });

    panel_ = new ResultPanel(this);
    connect(panel_, &ResultPanel::dragged, state_, &SubjectState::dragPanel);
    connect(panel_, &ResultPanel::closeRequested, state_, &SubjectState::closeResultPanel);
    orderTabs({search, back, rightArrow, leftArrow});
    // Clip preloading starts right after the first frame.
    callAfterFirstFrame(state_, [this] { state_->afterFirstFrame(); });

    connect(state_, &SubjectState::changed, this, &SubjectScreen::redraw);
    connect(state_, &SubjectState::lookupRequested, this, &SubjectScreen::showLookupMenu);
    // Nothing of a closed screen runs after it has left the stack.
    connect(&services.navigator, &Navigator::popped, state_, [this](QObject* entry) {
        if (entry == state_)
            state_->dispose();
    });
    bindKeys();
    redraw();
    state_->initState();
}

SubjectScreen::~SubjectScreen() {
    state_->dispose();
}

void SubjectScreen::bindKeys() {
    bindReaderKeys(this, [this] { return acceptsInput(); },
                   {[this] {
                        if (state_->leftPaneShown())
                            left_->stepDown();
                    },
                    [this] {
                        if (state_->rightPaneShown())
                            right_->stepDown();
                    },
                    [this] { column_->scrollBy(-ToolColumn::kStep); },
                    [this] { column_->scrollBy(ToolColumn::kStep); }});
}

bool SubjectScreen::acceptsInput() const {
    // A modal overlay (search or loading dialog) above the screen takes the keys.
    return services_.navigator.isTopmost(state_) && !state_->isDisposed();
}

void SubjectScreen::openSearchDialog() {
    if (!acceptsInput())
        return;
    openSearchDialogFor(this, services_.navigator, state_);
}

void SubjectScreen::showLookupMenu(const QString& plainText) {
    QWidget* top = window();
    lumio::showLookupMenu(top, lookupMenuAnchor(top), lookupAddresses(plainText, services_.links),
                          services_.urls);
}

void SubjectScreen::redraw() {
    const StyleSheet sheet = StyleSheet::subject(state_->fontSize());
    const QString& term = state_->searchTerm();
    left_->setVisible(state_->leftPaneShown());
    right_->setVisible(state_->rightPaneShown());
    if (state_->leftPaneShown())
        left_->setContent(renderedText(state_->leftText(), term, true), sheet);
    if (state_->rightPaneShown())
        right_->setContent(renderedText(state_->rightText(), term, true), sheet);
    layoutRow();
    panel_->showResult(state_->resultText(), state_->panelOffset(), state_->panelVisible());
}

void SubjectScreen::layoutRow() {
    const QRect area = rect().adjusted(kSideMargin, 0, -kSideMargin, 0);
    const int columnWidth = column_->contentWidth();
    const int columnHeight = std::min(column_->contentHeight(), area.height());
    const bool leftShown = state_->leftPaneShown();
    const bool rightShown = state_->rightPaneShown();
    const int panes = int(leftShown) + int(rightShown);
    const int paneSpace = std::max(0, area.width() - columnWidth);
    const int leftWidth = panes == 0 ? 0 : paneSpace / panes;
    int x = area.left();
    if (leftShown) {
        left_->setGeometry(x, area.top(), leftWidth, area.height());
        x += leftWidth;
    }
    column_->setGeometry(x, area.top(), columnWidth, columnHeight);
    x += columnWidth;
    if (rightShown)
        right_->setGeometry(x, area.top(), area.right() + 1 - x, area.height());
    panel_->place();
    panel_->raise();
}

} // namespace lumio
