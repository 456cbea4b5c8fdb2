#include "shell/notice_bar.h"

#include "shell/notice_queue.h"
#include "shell/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace lumio {

NoticeBar::NoticeBar(NoticeQueue& queue, QWidget* parent)
    : QWidget(parent)
    , queue_(queue) {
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
        emit relayoutWanted();
        return;
    }
    // Emoji inside a plain notice come from the font fallback, which knows the registered
    // emoji font; naming it among the families would draw digits and spaces from it too.
    label_->setFont(notice->emoji ? theme::emojiFont(kTextSize) : theme::textFont(kTextSize));
    label_->setText(notice->text);
    label_->setAccessibleName(notice->text);
    show();
    emit relayoutWanted();
}

void NoticeBar::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), surfaceColor());
}

} // namespace lumio
