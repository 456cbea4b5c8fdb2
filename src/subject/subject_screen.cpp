#include "subject/subject_screen.h"

#include "controls/icon_button.h"
#include "markdown/markdown_view.h"
#include "markdown/prepared_document.h"
#include "markdown/presentation.h"
#include "markdown/style_sheet.h"
#include "platform/asset_reader.h"
#include "platform/scheduler.h"
#include "reader/column_offsets.h"
#include "reader/document_search_dialog.h"
#include "reader/lookup_menu.h"
#include "reader/pane_preparation.h"
#include "reader/reader_keys.h"
#include "reader/reader_pane.h"
#include "reader/result_panel.h"
#include "reader/text_title.h"
#include "reader/tool_column.h"
#include "shell/content_repository.h"
#include "shell/navigator.h"
#include "shell/services.h"
#include "subject/subject_catalogue.h"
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
    : SubjectScreen(services, offsets, parent) {
    open(entry);
}

SubjectScreen::SubjectScreen(Services& services, ColumnOffsets& offsets, QWidget* parent)
    : ReaderScreen(services, QStringLiteral("Left text"), QStringLiteral("Right text"), parent)
    , offsets_(offsets) {
    setObjectName(QStringLiteral("subjectScreen"));
    for (ReaderPane* pane : {leftPane(), rightPane()}) {
        pane->view()->setSelectable(true);
        connect(pane->view(), &MarkdownView::linkActivated, this, [this](const QString& target) {
            if (state_)
                state_->handleMarkdownLink(target);
        });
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
    buildColumn({search, back, rightArrow, leftArrow});
    // A modal overlay above the screen takes the taps as it takes the keys.
    connect(search, &IconButton::clicked, this, &SubjectScreen::openSearchDialog);
    connect(back, &IconButton::clicked, this, [this] {
        if (acceptsInput())
            state_->goBack();
    });
    connect(rightArrow, &IconButton::clicked, this, [this] {
        if (acceptsInput())
            state_->requestRightTap();
    });
    connect(leftArrow, &IconButton::clicked, this, [this] {
        if (acceptsInput())
            state_->requestLeftTap();
    });
    bindKeys();
}

void SubjectScreen::open(const SubjectEntry& entry) {
    if (state_)
        return;
    state_ = new SubjectState(services(), entry, this);
    setAccessibleName(entry.name);
    ToolColumn* column = toolColumn();
    column->setScrollOffset(offsets_.offset(entry.name));
    connect(column, &ToolColumn::scrolled, this,
            [this](int offset) { offsets_.setOffset(state_->entry().name, offset); });

    attachState(state_);
    connect(state_, &SubjectState::changed, this, &SubjectScreen::redraw);
    connect(state_, &SubjectState::searchAhead, this, &SubjectScreen::prepareSearch);
    connect(state_, &SubjectState::switchAhead, this, &SubjectScreen::prepareSwitch);
    connect(state_, &SubjectState::lookupRequested, this, &SubjectScreen::showLookupMenu);
    state_->initState();
    redraw();
}

SubjectScreen::~SubjectScreen() {
    if (state_)
        state_->dispose();
}

void SubjectScreen::bindKeys() {
    bindReaderKeys(this, [this] { return acceptsInput(); },
                   {[this] {
                        if (state_->leftPaneShown())
                            leftPane()->stepDown();
                    },
                    [this] {
                        if (state_->rightPaneShown())
                            rightPane()->stepDown();
                    },
                    [this] { toolColumn()->scrollBy(-ToolColumn::kStep); },
                    [this] { toolColumn()->scrollBy(ToolColumn::kStep); }});
}

bool SubjectScreen::acceptsInput() const {
    return state_ && state_->session().acceptsInput();
}

void SubjectScreen::openSearchDialog() {
    if (!acceptsInput())
        return;
    openSearchDialogFor(this, services().navigator, state_);
}

void SubjectScreen::showLookupMenu(const QString& plainText) {
    QWidget* top = window();
    lumio::showLookupMenu(top, lookupMenuAnchor(top), lookupAddresses(plainText, services().links),
                          services().urls, services().log);
}

void SubjectScreen::prepareSearch(const QString& query) {
    // The panes keep their widths and sheet through a search; only the highlight changes.
    // A pane whose text the term does not change keeps its document: nothing to make.
    const StyleSheet sheet = StyleSheet::subject(state_->fontSize());
    const QString& shownTerm = state_->session().searchTerm();
    const auto document = [&](const QString& text,
                              ReaderPane* pane) -> std::unique_ptr<PreparedDocument> {
        QString rendered = renderedText(text, query, true);
        if (!pane->isVisible() || rendered == renderedText(text, shownTerm, true))
            return nullptr;
        return std::make_unique<PreparedDocument>(std::move(rendered), sheet, &services().assets,
                                                  ReaderPane::textWidthFor(pane->width()),
                                                  ReaderPane::kSideInset);
    };
    pendingRender_ = std::make_unique<PanePreparation>(services().scheduler,
                                                       document(state_->leftText(), leftPane()),
                                                       document(state_->rightText(), rightPane()));
    pendingRender_->start();
}

void SubjectScreen::prepareSwitch(bool leftShown, bool rightShown, double fontSize) {
    // The row the switch leaves: two panes share the space beside the column, one takes it all.
    const StyleSheet sheet = StyleSheet::subject(fontSize);
    const QString& term = state_->session().searchTerm();
    const int columnWidth = toolColumn()->contentWidth();
    const auto [leftHalf, rightHalf] = paneWidths(width(), columnWidth);
    const int whole = std::max(0, width() - 2 * kSideMargin - columnWidth);
    const auto document = [&](bool shown, const QString& text,
                              int paneWidth) -> std::unique_ptr<PreparedDocument> {
        if (!shown)
            return nullptr;
        return std::make_unique<PreparedDocument>(
            renderedText(text, term, true), sheet, &services().assets,
            ReaderPane::textWidthFor(paneWidth), ReaderPane::kSideInset);
    };
    pendingRender_ = std::make_unique<PanePreparation>(
        services().scheduler,
        document(leftShown, state_->leftText(), rightShown ? leftHalf : whole),
        document(rightShown, state_->rightText(), leftShown ? rightHalf : whole));
    pendingRender_->start();
}

void SubjectScreen::redraw() {
    // A pane keeps what it is offered until it next builds, so the search's redraw takes it.
    if (pendingRender_ && pendingRender_->isDone()) {
        offerPrepared(*pendingRender_);
        pendingRender_.reset();
    }
    // Screen readers say where the learner is: the lesson's title, once its text is read.
    const QString title = textTitle(state_->leftText());
    setAccessibleName(title.isEmpty() ? state_->entry().name : title);
    const StyleSheet sheet = StyleSheet::subject(state_->fontSize());
    const ReaderSession& session = state_->session();
    const QString& term = session.searchTerm();
    leftPane()->setVisible(state_->leftPaneShown());
    rightPane()->setVisible(state_->rightPaneShown());
    // The row first: a pane builds its document at the width it keeps, once.
    layoutRow();
    if (state_->leftPaneShown())
        leftPane()->setContent(renderedText(state_->leftText(), term, true), sheet);
    if (state_->rightPaneShown())
        rightPane()->setContent(renderedText(state_->rightText(), term, true), sheet);
    resultPanel()->showResult(session.resultText(), session.panelOffset(), session.panelVisible());
}

std::unique_ptr<PanePreparation>
SubjectScreen::prepare(Services& services, const SubjectEntry& entry, QSize screenSize) {
    // What a fresh state shows: both panes, no search term, the opening paragraph size.
    const StyleSheet sheet = StyleSheet::subject(SubjectState::kShownFontSize);
    const auto [leftWidth, rightWidth] = paneWidths(screenSize.width(), kToolIconSize);
    const auto document = [&](const QString& path, int paneWidth) {
        return std::make_unique<PreparedDocument>(
            renderedText(services.content.getContent(path), QString(), true), sheet,
            &services.assets, ReaderPane::textWidthFor(paneWidth), ReaderPane::kSideInset);
    };
    auto prepared =
        std::make_unique<PanePreparation>(services.scheduler, document(entry.leftPath, leftWidth),
                                          document(entry.rightPath, rightWidth));
    prepared->start();
    return prepared;
}

void SubjectScreen::offerPrepared(PanePreparation& prepared) {
    leftPane()->offerPrepared(prepared.take(PanePreparation::Side::Left));
    rightPane()->offerPrepared(prepared.take(PanePreparation::Side::Right));
}

std::pair<int, int> SubjectScreen::paneWidths(int width, int columnWidth) {
    return subjectPaneWidths(width, columnWidth);
}

void SubjectScreen::layoutRow() {
    if (!state_)
        return; // a screen made ahead lays its row out once it is open
    ReaderPane* left = leftPane();
    ReaderPane* right = rightPane();
    ToolColumn* column = toolColumn();
    const QRect area = rect().adjusted(kSideMargin, 0, -kSideMargin, 0);
    const int columnWidth = column->contentWidth();
    const int columnHeight = std::min(column->contentHeight(), area.height());
    const bool leftShown = state_->leftPaneShown();
    const bool rightShown = state_->rightPaneShown();
    // One pane shown takes the whole of the space beside the column.
    const int leftWidth = leftShown && rightShown ? paneWidths(width(), columnWidth).first
                                                  : std::max(0, area.width() - columnWidth);
    int x = area.left();
    if (leftShown) {
        left->setGeometry(x, area.top(), leftWidth, area.height());
        x += leftWidth;
    }
    column->setGeometry(x, area.top(), columnWidth, columnHeight);
    x += columnWidth;
    if (rightShown)
        right->setGeometry(x, area.top(), area.right() + 1 - x, area.height());
    resultPanel()->place();
    resultPanel()->raise();
}

} // namespace lumio
