#include "home/home_toolbar.h"

#include "controls/icon_button.h"
#include "controls/outlined_button.h"
#include "shell/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>

namespace lumio {
namespace {

// Screen readers hear the short `accessibleName`; the tooltip says what a press does.
IconButton* iconButton(IconGlyph glyph, int size, const QString& name,
                       const QString& accessibleName, const QString& tip, QWidget* parent) {
    auto* button = new IconButton(glyph, Qt::black, size, parent);
    // The toolkit's icon buttons keep 8 px of touch area around a 24 px icon.
    button->setTouchArea(std::max(48, size + 16));
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAccessibleName(accessibleName);
    return button;
}

CustomOutlinedButton* emojiButton(const QString& label, const QString& name,
                                  const QString& accessibleName, const QString& tip,
                                  std::function<void()> onPressed, QWidget* parent) {
    OutlinedButtonStyle style;
    style.font = theme::emojiFont(theme::kHomeEmojiSize);
    auto* button = new CustomOutlinedButton(std::move(onPressed), style, label, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAccessibleName(accessibleName);
    return button;
}

} // namespace

HomeToolbar::HomeToolbar(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("homeToolbar"));
    setAccessibleName(tr("Toolbar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(0);

    auto* search = iconButton(IconGlyph::Search, kMagnifierSize, QStringLiteral("searchButton"),
                              tr("Search the library"), tr("Search the library"), this);
    connect(search, &QAbstractButton::clicked, this, &HomeToolbar::searchPressed);
    auto* books = iconButton(IconGlyph::Book, 24, QStringLiteral("booksButton"), tr("Wikibooks"),
                             tr("Open Wikibooks in the web browser"), this);
    connect(books, &QAbstractButton::clicked, this, &HomeToolbar::booksPressed);
    auto* vikidia = emojiButton(
        QStringLiteral("🎈"), QStringLiteral("vikidiaButton"), tr("Vikidia"),
        tr("Open Vikidia in the web browser"), [this] { emit vikidiaPressed(); }, this);
    auto* homePage = emojiButton(
        QStringLiteral("🏡"), QStringLiteral("homePageButton"), tr("Home page"),
        tr("Open the home page in the web browser"), [this] { emit homePagePressed(); }, this);
    row->addWidget(search);
    row->addWidget(books);
    row->addStretch(1);
    row->addWidget(vikidia);
    row->addSpacing(kEndGap);
    row->addWidget(homePage);
    row->addSpacing(kEndGap);
    controls_ = {search, books, vikidia, homePage};
    for (qsizetype i = 1; i < controls_.size(); ++i)
        setTabOrder(controls_[i - 1], controls_[i]);
}

QSize HomeToolbar::sizeHint() const {
    return {QWidget::sizeHint().width(), kHeight};
}

void HomeToolbar::paintEvent(QPaintEvent*) {
    // The window colour, slightly see-through: the background image shows behind the bar.
    QColor bar = palette().color(QPalette::Window);
    bar.setAlpha(235);
    QPainter p(this);
    p.fillRect(rect(), bar);
    p.fillRect(QRect(0, height() - 1, width(), 1), QColor(0, 0, 0, 30));
}

} // namespace lumio
