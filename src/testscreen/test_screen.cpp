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
    for (ReaderPane* pane : {leftPane(), rightPane()}) {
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
    ToolColumn* column = buildColumn(controls);
    if (offsets_) {
        column->setScrollOffset(offsets_->offset(kColumnName));
        connect(column, &ToolColumn::scrolled, this,
                [this](int offset) { offsets_->setOffset(kColumnName, offset); });
    }

    attachState(state_);
    connect(state_, &TestState::changed, this, &TestScreen::redraw);
    bindKeys();
    state_->initState();
    redraw();
}

TestScreen::~TestScreen() {
    state_->dispose();
}

void TestScreen::bindKeys() {
    bindReaderKeys(this, [this] { return acceptsInput(); },
                   {[this] { leftPane()->stepDown(); }, [this] { rightPane()->stepDown(); },
                    [this] { toolColumn()->scrollBy(-ToolColumn::kStep); },
                    [this] { toolColumn()->scrollBy(ToolColumn::kStep); }});
}

bool TestScreen::acceptsInput() const {
    return state_->session().acceptsInput();
}

void TestScreen::openSearchDialog() {
    if (!acceptsInput())
        return;
    openSearchDialogFor(this, services().navigator, state_);
}

void TestScreen::redraw() {
    const StyleSheet sheet = StyleSheet::test();
    const ReaderSession& session = state_->session();
    const QString& term = session.searchTerm();
    leftPane()->setContent(renderedText(state_->leftText(), term, false), sheet);
    rightPane()->setContent(renderedText(state_->rightText(), term, false), sheet);
    resultPanel()->showResult(session.resultText(), session.panelOffset(), session.panelVisible());
    layoutRow();
}

void TestScreen::layoutRow() {
    ReaderPane* left = leftPane();
    ReaderPane* right = rightPane();
    ToolColumn* column = toolColumn();
    const QRect area = rect().adjusted(kSideMargin, 0, -kSideMargin, 0);
    const int columnWidth = column->contentWidth();
    const int columnHeight = std::min(column->contentHeight(), area.height());
    const int paneSpace = std::max(0, area.width() - columnWidth);
    const int leftWidth = paneSpace * kLeftShares / (kLeftShares + kRightShares);
    int x = area.left();
    left->setGeometry(x, area.top(), leftWidth, area.height());
    x += leftWidth;
    column->setGeometry(x, area.top(), columnWidth, columnHeight);
    x += columnWidth;
    right->setGeometry(x, area.top(), area.right() + 1 - x, area.height());
    resultPanel()->place();
    resultPanel()->raise();
}

} // namespace lumio
