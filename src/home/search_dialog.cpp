#include "home/search_dialog.h"

#include "controls/focus_ring.h"
#include "controls/raised_card.h"
#include "home/main_app_state.h"
#include "shell/modal_barrier.h"
#include "shell/shell_accessibility.h"
#include "shell/theme.h"
#include "text/literal_pattern.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

namespace lumio {
namespace {

constexpr int kElevation = 5;
constexpr int kRadius = 10;
constexpr int kInner = 15;
constexpr int kOuter = 10;

bool isLasting(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

HomeSearchField::HomeSearchField(const QString& hint, QWidget* parent)
    : QLineEdit(parent)
    , hint_(hint) {
    installShellAccessibility(); // its text read whole by screen readers
    setFrame(false);
    setFont(theme::textFont(theme::kBodyLarge));
    setTextMargins(0, 8, 0, 8);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
}

void HomeSearchField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter p(this);
    if (text().isEmpty()) {
        p.setFont(theme::emojiFont(theme::kHomeEmojiSize));
        p.drawText(rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, hint_);
    }
    // The field's underline: thicker and in the focus ring's colour while focused.
    const bool focused = hasFocus();
    const int thickness = focused ? int(kFocusRingWidth) : 1;
    p.fillRect(QRect(0, height() - thickness, width(), thickness),
               focused ? kFocusRingColor : palette().color(QPalette::Mid));
}

void HomeSearchField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    update();
    emit focusChanged(true);
}

void HomeSearchField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    update();
    if (isLasting(event->reason()))
        emit focusChanged(false);
}

ModalBarrier* makeHomeSearchDialog(MainAppState& state) {
    auto* barrier = new ModalBarrier(ModalBarrier::Dismissal::OnClickOrEscape);
    barrier->setObjectName(QStringLiteral("homeSearchDialog"));
    barrier->setAccessibleName(QObject::tr("Search the library"));

    auto* card = new RaisedCard(kElevation, kRadius, QMargins(kOuter, kOuter, kOuter, kOuter));
    card->setObjectName(QStringLiteral("homeSearchCard"));
    auto* row = new QHBoxLayout(card);
    const QMargins outer = card->outerMargins();
    row->setContentsMargins(outer.left() + kInner, outer.top() + 4, outer.right() + kInner,
                            outer.bottom() + 4);

    auto* field = new HomeSearchField(QStringLiteral("🧐"), card);
    field->setObjectName(QStringLiteral("homeSearchField"));
    field->setAccessibleName(QObject::tr("Search term"));
    field->setToolTip(QObject::tr("Type a word and press Enter to search every subject text"));
    field->setMaxLength(text::kMaxTermLength);
    field->setText(state.searchField());
    // The last term stands selected: typing replaces it, an arrow key keeps it to edit.
    field->selectAll();
    row->addWidget(field);
    // The card's outer margin already keeps the shadow; it stands that far from the edges.
    barrier->setContent(card, Qt::AlignTop);

    QObject::connect(field, &QLineEdit::textChanged, &state, &MainAppState::setSearchField);
    QObject::connect(field, &QLineEdit::returnPressed, &state, &MainAppState::submitSearch);
    QObject::connect(field, &HomeSearchField::focusChanged, &state,
                     &MainAppState::searchFocusChanged);
    QObject::connect(barrier, &ModalBarrier::dismissRequested, &state,
                     &MainAppState::closeSearchDialog);
    return barrier;
}

} // namespace lumio
