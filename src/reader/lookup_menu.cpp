#include "reader/lookup_menu.h"

#include "platform/url_launcher.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace lumio {

QPoint lookupMenuAnchor(const QWidget* window) {
    return window ? QPoint(window->width() / 2, window->height() / 2) : QPoint();
}

QMenu* showLookupMenu(QWidget* window, QPoint anchor, const LookupAddresses& addresses,
                      UrlLauncher& urls) {
    if (!window)
        return nullptr;
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("lookupMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(QStringLiteral("Look up the copied text"));
    // Large enough to read and hit at a glance; the menu appears unasked.
    QFont font = menu->font();
    font.setPixelSize(18);
    menu->setFont(font);
    menu->setMinimumWidth(180);

    const std::pair<QString, QUrl> entries[] = {
        {QStringLiteral("Search"), addresses.search},
        {QStringLiteral("Translate"), addresses.translate},
        {QStringLiteral("Reverso"), addresses.reverso},
        {QStringLiteral("Wiktionary"), addresses.wiktionary},
    };
    for (const auto& entry : entries) {
        const QString& label = entry.first;
        const QUrl url = entry.second;
        QAction* action = menu->addAction(label);
        action->setObjectName(QStringLiteral("lookup") + label);
        action->setToolTip(url.toString());
        // The launcher outlives every screen, so the entry may call it at any time.
        QObject::connect(action, &QAction::triggered, menu, [&urls, url] { urls.open(url); });
    }
    menu->popup(window->mapToGlobal(anchor));
    return menu;
}

} // namespace lumio
