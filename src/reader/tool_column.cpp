#include "reader/tool_column.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace lumio {

ToolColumn::ToolColumn(const QList<QWidget*>& controls, QWidget* parent)
    : QScrollArea(parent)
    , content_(new QWidget) {
    setObjectName(QStringLiteral("toolColumn"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // Sand only behind the controls: the area itself lets the background through.
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    viewport()->setAutoFillBackground(false);

    content_->setObjectName(QStringLiteral("toolColumnContent"));
    content_->setAutoFillBackground(true);
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, kSand);
    content_->setPalette(palette);
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, kTopGap, 0, 0);
    layout->setSpacing(kSpacing);
    for (QWidget* control : controls)
        layout->addWidget(control, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setWidget(content_);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int offset) {
        wanted_ = offset;
        emit scrolled(offset);
    });
}

int ToolColumn::contentHeight() const {
    return content_->sizeHint().height();
}

int ToolColumn::contentWidth() const {
    return content_->sizeHint().width();
}

QSize ToolColumn::sizeHint() const {
    return {contentWidth(), contentHeight()};
}

int ToolColumn::scrollOffset() const {
    return verticalScrollBar()->value();
}

int ToolColumn::maximumOffset() const {
    return std::max(0, contentHeight() - viewport()->height());
}

void ToolColumn::setScrollOffset(int offset) {
    verticalScrollBar()->setRange(0, maximumOffset());
    verticalScrollBar()->setValue(std::clamp(offset, 0, maximumOffset()));
    wanted_ = offset;
}

void ToolColumn::scrollBy(int delta) {
    if (!isVisible())
        return;
    setScrollOffset(std::clamp(scrollOffset() + delta, 0, maximumOffset()));
}

void ToolColumn::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // An offset asked for before the column had its size is applied once it has one.
    const QSignalBlocker block(verticalScrollBar());
    verticalScrollBar()->setRange(0, maximumOffset());
    verticalScrollBar()->setValue(std::clamp(wanted_, 0, maximumOffset()));
}

} // namespace lumio
