#include "reader/lookup_menu.h"

#include "platform/debug_log.h"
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
                      UrlLauncher& urls, DebugLog& log) {
    if (!window)
        return nullptr;
    const QString name = QStringLiteral("lookupMenu");
    // A newer copy replaces the menu still open: one menu stacked on another per copy
    // would each need an Escape, and copies in quick succession would pile them up.
    for (QMenu* open : window->findChildren<QMenu*>(name, Qt::FindDirectChildrenOnly))
        open->close();
    auto* menu = new QMenu(window);
    menu->setObjectName(name);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(QStringLiteral("Look up the copied text"));
    // Large enough to read and hit at a glance; the menu appears unasked.
    QFont font = menu->font();
    font.setPixelSize(18);
    menu->setFont(font);
    menu->setMinimumWidth(180);
    menu->setToolTipsVisible(true);

    const struct {
        QString label;
        QString tip;
        QUrl url;
        std::optional<qsizetype> cut = std::nullopt;
    } entries[] = {
        {QStringLiteral("Search"), QStringLiteral("Search the web for the copied text"),
         addresses.search, addresses.searchCut},
        {QStringLiteral("Translate"), QStringLiteral("Translate the copied text into English"),
         addresses.translate, addresses.translateCut},
        {QStringLiteral("Reverso"), QStringLiteral("Open Reverso Context in the web browser"),
         addresses.reverso},
        {QStringLiteral("Wiktionary"), QStringLiteral("Open Wiktionary in the web browser"),
         addresses.wiktionary},
    };
    for (const auto& entry : entries) {
        const QString& label = entry.label;
        const QUrl url = entry.url;
        const std::optional<qsizetype> cut = entry.cut;
        QAction* action = menu->addAction(label);
        action->setObjectName(QStringLiteral("lookup") + label);
        // What the entry does, not its address: the address holds the copied text.
        action->setToolTip(entry.tip);
        // The launcher and the log outlive every screen, so the entry may call them at
        // any time.
        QObject::connect(action, &QAction::triggered, menu, [&urls, &log, url, cut] {
            if (cut)
                log.write(lookupCutLine(*cut));
            urls.open(url);
        });
    }
    menu->popup(window->mapToGlobal(anchor));
    return menu;
}

} // namespace lumio
