#include "reader/result_panel.h"

#include "controls/elevation.h"
#include "controls/icon_button.h"
#include "reader/result_lines.h"
#include "shell/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace lumio {
namespace {

// Paints the panel's document; mouse presses pass on to the panel, which drags.
class PanelText final : public QWidget {
public:
    PanelText(const QTextDocument& document, QWidget* parent)
        : QWidget(parent)
        , document_(document) {
        setObjectName(QStringLiteral("resultPanelText"));
    }

    QString plainText() const { return document_.toPlainText(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        document_.documentLayout()->draw(&p, context);
    }

private:
    const QTextDocument& document_;
};

// The panel's text as a screen reader reads it: one static text, the lines as drawn.
class PanelTextAccessible final : public QAccessibleWidget {
public:
    explicit PanelTextAccessible(PanelText* text)
        : QAccessibleWidget(text, QAccessible::StaticText)
        , text_(text) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_->plainText() : QAccessibleWidget::text(t);
    }

private:
    PanelText* text_;
};

// The panel is a notification, which screen readers speak as it is shown, whole.
QAccessibleInterface* panelTextFactory(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<ResultPanel*>(object))
        return new QAccessibleWidget(panel, QAccessible::Notification);
    auto* text = dynamic_cast<PanelText*>(object);
    return text ? new PanelTextAccessible(text) : nullptr;
}

void announce(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ResultPanel::ResultPanel(QWidget* host)
    : QWidget(host)
    , scroll_(new QScrollArea(this))
    , text_(new PanelText(document_, nullptr))
    , close_(new IconButton(IconGlyph::Close, kCloseColor, kCloseIconSize, this)) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(panelTextFactory); });
    setObjectName(QStringLiteral("resultPanel"));
    setAccessibleName(QStringLiteral("Search results"));
    setCursor(Qt::SizeAllCursor);
    setAttribute(Qt::WA_StyledBackground, false);
    document_.setDocumentMargin(0);
    document_.setUndoRedoEnabled(false);
    document_.setDefaultFont(theme::textFont(kTextSize));

    scroll_->setObjectName(QStringLiteral("resultPanelScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the results"));
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setWidget(text_);
    text_->setAutoFillBackground(false); // the card shows through
    scroll_->setFocusPolicy(Qt::NoFocus);

    close_->setHoverColor(kCloseHoverColor);
    close_->describe(QStringLiteral("resultPanelClose"), QStringLiteral("Close the results"));
    connect(close_, &IconButton::clicked, this, &ResultPanel::closeRequested);

    hide();
}

void ResultPanel::showResult(const QString& text, QPointF offset, bool visible) {
    if (!visible) {
        hide();
        return;
    }
    const bool wasShown = !isHidden();
    const bool newResult = !wasShown || text != shownText_;
    if (text != shownText_ || document_.isEmpty())
        rebuild(text);
    offset_ = offset;
    place();
    show();
    raise();
    // Screen readers read a result out when it appears, not on every drag step; a panel
    // that stays up for the next result is not shown again by Qt, so it says so itself.
    if (newResult) {
        if (wasShown)
            announce(this, QAccessible::ObjectShow);
        announce(this, QAccessible::Alert);
    }
}

void ResultPanel::rebuild(const QString& text) {
    shownText_ = text;
    document_.clear();
    QTextCursor cursor(&document_);
    QTextCharFormat plain;
    plain.setFont(theme::textFont(kTextSize));
    plain.setForeground(Qt::black);
    QTextCharFormat emoji = plain;
    emoji.setFont(theme::emojiFont(theme::kScreenEmojiSize));
    emoji.setForeground(Qt::black);
    bool first = true;
    // Each piece is followed by a line break, so the text ends with an empty line.
    for (const ResultLine& line : resultLines(text)) {
        if (!first)
            cursor.insertBlock();
        first = false;
        if (!line.emoji.isEmpty())
            cursor.insertText(line.emoji, emoji);
        cursor.insertText(line.text, plain);
    }
    cursor.insertBlock();
    announce(text_, QAccessible::NameChanged);
}

void ResultPanel::place() {
    QWidget* host = parentWidget();
    const QWidget* window = host ? host->window() : this;
    const int maxWidth = static_cast<int>(std::floor(window->width() * kMaxWidthShare));
    const int maxHeight = static_cast<int>(std::floor(window->height() * kMaxHeightShare));

    document_.setTextWidth(-1);
    const int natural = static_cast<int>(std::ceil(document_.idealWidth()));
    const int width = std::clamp(natural + 2 * kInset, 0, std::max(0, maxWidth));
    int textWidth = std::max(1, width - 2 * kInset);
    document_.setTextWidth(textWidth);
    int textHeight = static_cast<int>(std::ceil(document_.size().height()));
    const int wanted = textHeight + kInset + kTopExtra + kInset;
    const int height = std::min(wanted, std::max(0, maxHeight));
    if (wanted > height) {
        // The text scrolls: leave room for the scroll bar.
        textWidth = std::max(1, textWidth - scroll_->verticalScrollBar()->sizeHint().width());
        document_.setTextWidth(textWidth);
        textHeight = static_cast<int>(std::ceil(document_.size().height()));
    }
    text_->setFixedSize(textWidth, textHeight);
    // The widget keeps room around the card for its shadow.
    const QMargins shadow = shadowMargins(kElevation);
    resize(width + shadow.left() + shadow.right(), height + shadow.top() + shadow.bottom());

    const QPointF centre = host ? QPointF(host->width() / 2.0, host->height() / 2.0) : QPointF();
    const QPointF topLeft = centre + offset_ - QPointF(width / 2.0, height / 2.0);
    // Rounded the same way on both sides of the centre, so a drag moves it by exactly its delta.
    move(static_cast<int>(std::floor(topLeft.x() + 0.5)) - shadow.left(),
         static_cast<int>(std::floor(topLeft.y() + 0.5)) - shadow.top());
}

QRect ResultPanel::cardRect() const {
    return rect().marginsRemoved(shadowMargins(kElevation));
}

void ResultPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect card = cardRect();
    scroll_->setGeometry(card.left() + kInset, card.top() + kInset + kTopExtra,
                         std::max(0, card.width() - 2 * kInset),
                         std::max(0, card.height() - 2 * kInset - kTopExtra));
    close_->move(card.right() + 1 - close_->width() - 4, card.top() + 4);
    close_->raise();
}

void ResultPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(cardRect());
    paintShadow(p, card, kRadius, kElevation);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, kRadius, kRadius);
}

void ResultPanel::mousePressEvent(QMouseEvent* event) {
    // The shadow is no part of the card: a press there is not a drag.
    if (event->button() != Qt::LeftButton || !cardRect().contains(event->position().toPoint()))
        return QWidget::mousePressEvent(event);
    dragFrom_ = event->globalPosition();
    event->accept();
}

void ResultPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_)
        return QWidget::mouseMoveEvent(event);
    const QPointF now = event->globalPosition();
    const QPointF delta = now - *dragFrom_;
    dragFrom_ = now;
    if (!delta.isNull())
        emit dragged(delta);
    event->accept();
}

void ResultPanel::mouseReleaseEvent(QMouseEvent* event) {
    dragFrom_.reset();
    event->accept();
}

} // namespace lumio
