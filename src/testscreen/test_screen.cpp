#include "testscreen/test_screen.h"

#include "controls/icon_button.h"
#include "markdown/markdown_view.h"
#include "markdown/presentation.h"
#include "markdown/style_sheet.h"
#include "platform/scheduler.h"
#include "reader/column_offsets.h"
#include "reader/document_search_dialog.h"
#include "reader/reader_keys.h"
#include "reader/reader_pane.h"
#include "reader/result_panel.h"
#include "reader/tool_column.h"
#include "shell/navigator.h"
#include "shell/services.h"
#include "testscreen/test_column.h"
#include "testscreen/test_state.h"

namespace lumio {

TestScreen::TestScreen(Services& services, AnswerSlots& expectedAnswers, QWidget* parent)
    : TestScreen(services, expectedAnswers, nullptr, parent) {}

TestScreen::TestScreen(Services& services, AnswerSlots& expectedAnswers, ColumnOffsets* offsets,
                       QWidget* parent)
    : ReaderScreen(services, QStringLiteral("Test text"), QStringLiteral("Answer text"), parent)
    , offsets_(offsets)
    , state_(new TestState(services, expectedAnswers, this)) {
    setObjectName(QStringLiteral("testScreen"));
    setAccessibleName(QStringLiteral("Test"));
    for (ReaderPane* pane : {left_, right_}) {
        // The answers are given by searching, so nothing can be selected or copied.
        pane->view()->setSelectable(false);
        connect(pane->view(), &MarkdownView::linkActivated, state_,
                [this](const QString& target) { state_->handleMarkdownLink(target); });
    }

    const QList<QWidget*> controls = makeTestControls(
        *state_, [this] { openSearchDialog(); },
        [this] {
            if (acceptsInput())
                state_->goBack();
        });
    column_ = new ToolColumn(controls, this);
    column_->setObjectName(QStringLiteral("toolColumn"));
    if (offsets_) {
        column_->setScrollOffset(offsets_->offset(kColumnName));
        connect(column_, &ToolColumn::scrolled, this,
                [this](int offset) { offsets_->setOffset(kColumnName, offset); });
    }

    panel_ = new ResultPanel(this);
    panel_->setObjectName(QStringLiteral("resultPanel"));
    connect(panel_, &ResultPanel::dragged, state_, &TestState::dragPanel);
    connect(panel_, &ResultPanel::closeRequested, state_, &TestState::closeResultPanel);
    orderTabs(controls);
    // Clip preloading starts right after the first frame.
    callAfterFirstFrame(state_, [this] { state_->afterFirstFrame(); });

    connect(state_, &TestState::changed, this, &TestScreen::redraw);
    // Nothing of a closed screen runs after it has left the stack.
    connect(&services.navigator, &Navigator::popped, state_, [this](QObject* entry) {
        if (entry == state_)
            state_->dispose();
    });
    bindKeys();
    state_->initState();
    redraw();
}

TestScreen::~TestScreen() {
    state_->dispose();
}

void TestScreen::bindKeys() {
    bindReaderKeys(this, [this] { return acceptsInput(); },
                   {[this] { left_->stepDown(); }, [this] { right_->stepDown(); },
                    [this] { column_->scrollBy(-ToolColumn::kStep); },
                    [this] { column_->scrollBy(ToolColumn::kStep); }});
}

bool TestScreen::acceptsInput() const {
    // A modal overlay (search or loading dialog) above the screen takes the input.
    return services_.navigator.isTopmost(state_) && !state_->isDisposed();
}

void TestScreen::openSearchDialog() {
    if (!acceptsInput())
        return;
    openSearchDialogFor(this, services_.navigator, state_);
}

void TestScreen::redraw() {
    const StyleSheet sheet = StyleSheet::test();
    const QString& term = state_->searchTerm();
    left_->setContent(renderedText(state_->leftText(), term, false), sheet);
    right_->setContent(renderedText(state_->rightText(), term, false), sheet);
    panel_->showResult(state_->resultText(), state_->panelOffset(), state_->panelVisible());
    layoutRow();
}

void TestScreen::layoutRow() {
    const QRect area = rect().adjusted(kSideMargin, 0, -kSideMargin, 0);
    const int columnWidth = column_->contentWidth();
    const int columnHeight = std::min(column_->contentHeight(), area.height());
    const int paneSpace = std::max(0, area.width() - columnWidth);
    const int leftWidth = paneSpace * kLeftShares / (kLeftShares + kRightShares);
    int x = area.left();
    left_->setGeometry(x, area.top(), leftWidth, area.height());
    x += leftWidth;
    column_->setGeometry(x, area.top(), columnWidth, columnHeight);
    x += columnWidth;
    right_->setGeometry(x, area.top(), area.right() + 1 - x, area.height());
    panel_->place();
    panel_->raise();
}

} // namespace lumio
