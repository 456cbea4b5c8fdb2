#include "shell/placeholder_screen.h"

#include "shell/content_repository.h"
#include "shell/navigator.h"
#include "shell/routes.h"
#include "shell/services.h"
#include "shell/theme.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumio {
namespace {

QPlainTextEdit* makePane(const QString& text, const QString& name, QWidget* parent) {
    auto* pane = new QPlainTextEdit(text, parent);
    pane->setObjectName(name);
    pane->setReadOnly(true);
    pane->setFont(theme::textFont(20));
    pane->setAccessibleName(name);
    return pane;
}

} // namespace

std::pair<QString, QString> PlaceholderScreen::contentPaths(const Route& route) {
    const QString stem = route.kind == Route::Kind::Test
                             ? QStringLiteral("assets/md/Test1")
                             : QStringLiteral("assets/md/Sub") + QString::number(route.subject);
    return {stem + QStringLiteral("_L.md"), stem + QStringLiteral("_R.md")};
}

PlaceholderScreen::PlaceholderScreen(const Route& route, Services& services, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("placeholderScreen"));
    setAutoFillBackground(true);
    const auto [left, right] = contentPaths(route);

    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName(QStringLiteral("placeholderBack"));
    back->setToolTip(tr("Back to the home page"));
    back->setAccessibleName(tr("Back"));
    Navigator& navigator = services.navigator;
    connect(back, &QPushButton::clicked, this, [&navigator] { navigator.pop(); });

    auto* panes = new QHBoxLayout;
    panes->addWidget(makePane(services.content.getContent(left), QStringLiteral("leftText"), this));
    panes->addWidget(
        makePane(services.content.getContent(right), QStringLiteral("rightText"), this));

    auto* column = new QVBoxLayout(this);
    column->addWidget(back, 0, Qt::AlignLeft);
    column->addLayout(panes, 1);
}

} // namespace lumio
