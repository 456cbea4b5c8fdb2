#include "shell/notice_bar.h"

#include "shell/notice_queue.h"
#include "shell/shell_accessibility.h"
#include "shell/theme.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace lumio {
namespace {

void announce(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

NoticeBar::NoticeBar(NoticeQueue& queue, QWidget* parent)
    : QWidget(parent)
    , queue_(queue) {
    installShellAccessibility(); // a notification to screen readers
    setObjectName(QStringLiteral("noticeBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("noticeText"));
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(pal);
    row->addWidget(label_);
    setAccessibleName(tr("Notice"));
    connect(&queue_, &NoticeQueue::changed, this, &NoticeBar::redraw);
    redraw();
}

QString NoticeBar::shownText() const {
    return isVisibleTo(parentWidget()) ? label_->text() : QString();
}

void NoticeBar::redraw() {
    const auto& notice = queue_.current();
    if (!notice) {
        hide();
        label_->clear();
        setAccessibleName(tr("Notice"));
        emit relayoutWanted();
        return;
    }
    // Emoji inside a plain notice come from the font fallback, which knows the registered
    // emoji font; naming it among the families would draw digits and spaces from it too.
    label_->setFont(notice->emoji ? theme::emojiFont(kTextSize) : theme::textFont(kTextSize));
    const bool wasShown = !isHidden();
    const bool newNotice = !wasShown || label_->text() != notice->text;
    label_->setText(notice->text);
    label_->setAccessibleName(notice->text);
    setAccessibleName(notice->text);
    show();
    emit relayoutWanted();
    if (newNotice) {
        // Screen readers speak a notification as it is shown; a bar that stays up for the
        // next notice is not shown again by Qt, so it says so itself.
        if (wasShown)
            announce(this, QAccessible::ObjectShow);
        announce(this, QAccessible::Alert);
    }
}

void NoticeBar::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), surfaceColor());
}

} // namespace lumio
