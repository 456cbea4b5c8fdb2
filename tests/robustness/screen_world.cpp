#include "screen_world.h"

#include "reader/document_search_dialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace lumio::test {

void preloadWith(TestServices& world, const QHash<QString, QByteArray>& bytes) {
    for (const QString& path : ContentRepository::mdFiles())
        world.assets.setText(path, QStringLiteral("1} Text of ") + path + QLatin1Char('\n'));
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        world.assets.setBytes(it.key(), it.value());
    world.content.preloadAllContent(world.assets);
}

bool searchThroughDialog(QWidget* screen, TestServices& world, const QString& query) {
    if (!clickButton(screen, QStringLiteral("searchButton")))
        return false;
    auto* dialog = screen->findChild<DocumentSearchDialog*>();
    if (!dialog || !dialog->isVisible())
        return false;
    dialog->field()->setText(query);
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    world.scheduler.advance(1000);
    flushDeletes();
    return true;
}

bool clickButton(QWidget* screen, const QString& name) {
    auto* button = screen->findChild<QAbstractButton*>(name);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace lumio::test
