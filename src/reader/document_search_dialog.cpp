#include "reader/document_search_dialog.h"

#include "controls/focus_ring.h"
#include "shell/navigator.h"
#include "shell/shell_accessibility.h"
#include "shell/theme.h"
#include "text/literal_pattern.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace lumio {
namespace {

const QString kHint = QStringLiteral("\U0001F9D0");
// The corners of the style's field frame, which the focus ring follows.
constexpr qreal kFieldRadius = 3;

// A line edit whose hint is drawn in the emoji font while it is empty.
class HintLineEdit final : public QLineEdit {
public:
    explicit HintLineEdit(QWidget* parent)
        : QLineEdit(parent) {
        installShellAccessibility(); // its text read whole by screen readers
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter p(this);
        if (hasFocus())
            paintFocusRing(p, rect(), kFieldRadius);
        if (!text().isEmpty())
            return;
        p.setFont(theme::emojiFont(theme::kScreenEmojiSize));
        const QRect area = rect().adjusted(6, 0, -6, 0);
        p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, kHint);
    }
};

} // namespace

DocumentSearchDialog* DocumentSearchDialog::open(QWidget* host, Navigator& navigator,
                                                 const QString& text, TextHandler onEdited,
                                                 TextHandler onSubmit) {
    auto* dialog =
        new DocumentSearchDialog(host, navigator, text, std::move(onEdited), std::move(onSubmit));
    navigator.pushOverlay(dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->field_->setFocus(Qt::PopupFocusReason);
    // The last term stands selected: typing replaces it, an arrow key keeps it to edit.
    dialog->field_->selectAll();
    return dialog;
}

DocumentSearchDialog::DocumentSearchDialog(QWidget* host, Navigator& navigator, const QString& text,
                                           TextHandler onEdited, TextHandler onSubmit)
    : QWidget(host)
    , navigator_(navigator)
    , card_(new QFrame(this))
    , field_(new HintLineEdit(card_))
    , onEdited_(std::move(onEdited))
    , onSubmit_(std::move(onSubmit))
    , returnFocusTo_(QApplication::focusWidget()) {
    setObjectName(QStringLiteral("searchDialog"));
    setAccessibleName(QStringLiteral("Search the texts"));
    setGeometry(host ? host->rect() : QRect());

    card_->setObjectName(QStringLiteral("searchDialogCard"));
    card_->setStyleSheet(
        QStringLiteral("#searchDialogCard { background: white; border-radius: %1px; }")
            .arg(kCardRadius));
    auto* shadow = new QGraphicsDropShadowEffect(card_);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 100));
    card_->setGraphicsEffect(shadow);
    auto* layout = new QHBoxLayout(card_);
    layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    layout->addWidget(field_);

    field_->setObjectName(QStringLiteral("searchField"));
    field_->setAccessibleName(QStringLiteral("Search term"));
    field_->setToolTip(QStringLiteral("Type a word and press Enter"));
    field_->setFont(theme::textFont(20));
    field_->setMaxLength(text::kMaxTermLength);
    field_->setText(text);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (onEdited_)
            onEdited_(t);
    });
    connect(field_, &QLineEdit::returnPressed, this, [this] { finish(true); });
    if (host)
        host->installEventFilter(this);
}

void DocumentSearchDialog::dismiss() {
    finish(false);
}

void DocumentSearchDialog::finish(bool submit) {
    if (closing_)
        return;
    closing_ = true;
    const QString text = field_->text();
    if (navigator_.isTopmost(this))
        navigator_.pop();
    hide();
    deleteLater();
    // The keyboard goes back to the control that opened the search, not to the screen.
    if (returnFocusTo_ && returnFocusTo_->isVisible())
        returnFocusTo_->setFocus(Qt::OtherFocusReason);
    if (submit && onSubmit_)
        onSubmit_(text);
}

void DocumentSearchDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int height = card_->sizeHint().height();
    card_->setGeometry(kCardMargin, kCardMargin, std::max(0, width() - 2 * kCardMargin), height);
}

void DocumentSearchDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 0x8A));
}

void DocumentSearchDialog::mousePressEvent(QMouseEvent* event) {
    // Presses on the card pass up to here too; only the dimmed rest closes the dialog.
    event->accept();
    if (!card_->geometry().contains(event->position().toPoint()))
        dismiss();
}

void DocumentSearchDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DocumentSearchDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    if (watched == field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumio
