#include "shell/notice_bar.h"

#include "shell/notice_queue.h"
#include "shell/theme.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <mutex>

namespace lumio {
namespace {

// Screen readers treat the bar as an alert: it speaks up without taking the keyboard.
QAccessibleInterface* noticeBarFactory(const QString& className, QObject* object) {
    auto* bar =
        className == QLatin1String("lumio::NoticeBar") ? qobject_cast<QWidget*>(object) : nullptr;
    return bar ? new QAccessibleWidget(bar, QAccessible::AlertMessage) : nullptr;
}

} // namespace

NoticeBar::NoticeBar(NoticeQueue& queue, QWidget* parent)
    : QWidget(parent)
    , queue_(queue) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(noticeBarFactory); });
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
    const bool newNotice = isHidden() || label_->text() != notice->text;
    label_->setText(notice->text);
    label_->setAccessibleName(notice->text);
    setAccessibleName(notice->text);
    show();
    emit relayoutWanted();
    if (newNotice) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void NoticeBar::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), surfaceColor());
}

} // namespace lumio
