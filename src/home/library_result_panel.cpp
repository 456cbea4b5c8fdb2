#include "home/library_result_panel.h"

#include "controls/icon_button.h"
#include "controls/raised_card.h"
#include "shell/theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace lumio {
namespace {

constexpr int kTitleGap = 16;
constexpr int kLineGap = 12;
constexpr int kClosingGap = 50;
constexpr qreal kHeightShare = 0.7;
constexpr qreal kWidthShare = 0.4;
const QColor kYellowAccent{0xFF, 0xFF, 0x00};
const QColor kRed{0xF4, 0x43, 0x36};

// A notification, which screen readers speak as it is shown, whole.
QAccessibleInterface* panelFactory(const QString&, QObject* object) {
    auto* panel = qobject_cast<LibraryResultPanel*>(object);
    return panel ? new QAccessibleWidget(panel, QAccessible::Notification) : nullptr;
}

} // namespace

LibraryResultPanel::LibraryResultPanel(QWidget* parent)
    : QWidget(parent) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(panelFactory); });
    setObjectName(QStringLiteral("resultPanel"));
    setAccessibleName(tr("Search results"));
    setAttribute(Qt::WA_TranslucentBackground);
    card_ = new RaisedCard(kElevation, kRadius, {}, this);
    card_->setObjectName(QStringLiteral("resultCard"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(card_);

    auto* column = new QVBoxLayout(card_);
    const QMargins outer = card_->outerMargins();
    column->setContentsMargins(outer.left(), outer.top() + 4, outer.right() + 4,
                               outer.bottom() + 4);
    column->setSpacing(0);

    close_ = new IconButton(IconGlyph::Close, kRed, 24, card_);
    close_->setObjectName(QStringLiteral("closeResults"));
    close_->setToolTip(tr("Close results"));
    close_->setAccessibleName(tr("Close results"));
    close_->setTouchArea(48, kYellowAccent);
    connect(close_, &QAbstractButton::clicked, this, &LibraryResultPanel::closePressed);
    column->addWidget(close_, 0, Qt::AlignRight);

    scroll_ = new QScrollArea(card_);
    scroll_->setObjectName(QStringLiteral("resultScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the results"));
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->viewport()->setCursor(Qt::SizeAllCursor);
    column->addWidget(scroll_, 1);

    lines_ = new QWidget;
    lines_->setObjectName(QStringLiteral("resultLines"));
    lines_->setAutoFillBackground(false);
    linesLayout_ = new QVBoxLayout(lines_);
    linesLayout_->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    linesLayout_->setSpacing(0);
    title_ = new QLabel(QStringLiteral("🎉"), lines_);
    title_->setObjectName(QStringLiteral("resultTitle"));
    title_->setFont(theme::emojiFont(theme::kHomeEmojiSize));
    linesLayout_->addWidget(title_);
    linesLayout_->addSpacing(kTitleGap);
    linesLayout_->addStretch(1);
    scroll_->setWidget(lines_);
    // The scroll area fills its content by default; the card's surface shows through.
    lines_->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
    watch(this);
}

void LibraryResultPanel::setLabels(const QStringList& labels) {
    if (labels == this->labels())
        return;
    for (QLabel* label : std::as_const(labels_))
        delete label;
    labels_.clear();
    // Rebuild the lines after the title and its gap: each label, its gap, the closing gap.
    while (linesLayout_->count() > 2)
        delete linesLayout_->takeAt(2);
    for (const QString& text : labels) {
        auto* line = new QLabel(text, lines_);
        line->setObjectName(QStringLiteral("resultLabel"));
        line->setTextFormat(Qt::PlainText);
        line->setTextInteractionFlags(Qt::NoTextInteraction);
        line->setFont(theme::textFont(kLabelSize));
        linesLayout_->addWidget(line);
        linesLayout_->addSpacing(kLineGap);
        labels_ << line;
        watch(line);
    }
    linesLayout_->addSpacing(kClosingGap);
    linesLayout_->addStretch(1);
    setAccessibleDescription(labels.join(QLatin1Char('\n')));
}

void LibraryResultPanel::announce(bool stayedUp) {
    // A panel that stays up for new results is not shown again by Qt: it says so itself.
    if (stayedUp) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QStringList LibraryResultPanel::labels() const {
    QStringList texts;
    for (const QLabel* label : labels_)
        texts << label->text();
    return texts;
}

int LibraryResultPanel::naturalCardWidth() const {
    int widest = title_->sizeHint().width();
    for (const QLabel* label : labels_)
        widest = std::max(widest, label->sizeHint().width());
    const int scrollBar = scroll_->verticalScrollBar()->sizeHint().width();
    return std::max(widest + 2 * kSideMargin + scrollBar + 4, close_->sizeHint().width() + 8);
}

QRect LibraryResultPanel::cardRect(const QSize& window, const QPointF& offset, int naturalWidth) {
    const int height = static_cast<int>(std::lround(window.height() * kHeightShare));
    const int width =
        std::min(naturalWidth, static_cast<int>(std::floor(window.width() * kWidthShare)));
    const int right = static_cast<int>(std::lround(window.width() - offset.x()));
    const int bottom = static_cast<int>(std::lround(window.height() - offset.y()));
    return {right - width, bottom - height, width, height};
}

void LibraryResultPanel::place(const QSize& window, const QPointF& offset) {
    const QRect card = cardRect(window, offset, naturalCardWidth());
    setGeometry(card.marginsAdded(card_->outerMargins()));
}

QRect LibraryResultPanel::cardGeometry() const {
    return geometry().marginsRemoved(card_->outerMargins());
}

QWidget* LibraryResultPanel::closeButton() const {
    return close_;
}

void LibraryResultPanel::watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool LibraryResultPanel::eventFilter(QObject* watched, QEvent* event) {
    // Movement is taken in global coordinates: the panel itself moves under the pointer.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            lastPointer_ = mouse->globalPosition();
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (lastPointer_ && (mouse->buttons() & Qt::LeftButton)) {
            const QPointF delta = mouse->globalPosition() - *lastPointer_;
            lastPointer_ = mouse->globalPosition();
            if (!delta.isNull())
                emit dragged(delta);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        lastPointer_.reset();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumio
