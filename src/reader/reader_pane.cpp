#include "reader/reader_pane.h"

#include "markdown/markdown_view.h"
#include "markdown/prepared_document.h"
#include "markdown/style_sheet.h"
#include "reader/pane_accessibility.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace lumio {

// The view's own scroll bar, as the key animation sees it.
class ReaderPane::BarTarget final : public ScrollTarget {
public:
    explicit BarTarget(MarkdownView& view)
        : view_(view) {}
    int scrollValue() const override { return view_.verticalScrollBar()->value(); }
    int scrollMaximum() const override { return view_.verticalScrollBar()->maximum(); }
    void setScrollValue(int value) override { view_.verticalScrollBar()->setValue(value); }

private:
    MarkdownView& view_;
};

// A text waiting for the pane to be shown.
struct ReaderPane::Content {
    QString renderedText;
    StyleSheet sheet;
};

ReaderPane::ReaderPane(Scheduler& scheduler, Clipboard& clipboard, AssetReader* assets,
                       QWidget* parent)
    : QWidget(parent)
    , view_(new MarkdownView(scheduler, clipboard, this))
    , target_(std::make_unique<BarTarget>(*view_))
    , scroller_(std::make_unique<StepScroller>(scheduler, this, *target_)) {
    installPaneAccessibility();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setAssetReader(assets);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setAutoFillBackground(false);
    view_->viewport()->setAutoFillBackground(false);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    followWindow();
}

ReaderPane::~ReaderPane() = default;

void ReaderPane::setContent(const QString& renderedText, const StyleSheet& sheet) {
    // Before it is shown the pane has no real width yet: a long text laid out at the
    // default width of a new widget grows taller than the text layout can handle.
    if (!isVisible()) {
        pending_ = std::make_unique<Content>(Content{renderedText, sheet});
        return;
    }
    pending_.reset();
    view_->setMarkdown(renderedText, sheet);
}

double ReaderPane::textWidthFor(int paneWidth) {
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return std::max(1, paneWidth - bar - 2 * kSideInset);
}

void ReaderPane::offerPrepared(std::unique_ptr<PreparedDocument> prepared) {
    view_->offerPrepared(std::move(prepared));
}

void ReaderPane::stepDown() {
    scroller_->step(kKeyStep, kKeyStepMs);
}

int ReaderPane::scrollOffset() const {
    return view_->verticalScrollBar()->value();
}

int ReaderPane::topInset() const {
    return view_->insets().top();
}

void ReaderPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followWindow();
    if (pending_) {
        const std::unique_ptr<Content> content = std::move(pending_);
        view_->setMarkdown(content->renderedText, content->sheet);
    }
}

bool ReaderPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Resize)
        followWindow();
    return QWidget::eventFilter(watched, event);
}

void ReaderPane::followWindow() {
    QWidget* top = window();
    if (top != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = top;
        if (top != this)
            top->installEventFilter(this);
    }
    view_->setInsets(QMargins(kSideInset, top->height(), kSideInset, 0));
}

} // namespace lumio
