#include "accessible_tree.h"

#include <QAction>
#include <QMetaEnum>
#include <QSet>
#include <QWidget>

namespace lumio::test {
namespace {

bool isInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ScrollBar:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role) {
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(role);
}

QString ownToolTip(QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->toolTip();
    if (auto* action = qobject_cast<QAction*>(object)) {
        // An action without a tooltip of its own reports its text as one.
        QString bare = action->text();
        bare.remove(QLatin1Char('&'));
        return action->toolTip() == bare ? QString() : action->toolTip();
    }
    return {};
}

// Depth-first over the tree, each interface once.
template <typename Visit>
void walk(QAccessibleInterface* node, int depth, int maxDepth, const QString& path,
          QSet<QAccessibleInterface*>& seen, const Visit& visit) {
    if (!node || !node->isValid() || depth > maxDepth || seen.contains(node))
        return;
    seen.insert(node);
    const QObject* object = node->object();
    const QString here = path + QLatin1Char('/') + roleName(node->role()) +
                         (object && !object->objectName().isEmpty()
                              ? QLatin1Char('[') + object->objectName() + QLatin1Char(']')
                              : QString());
    visit(node, here);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), depth + 1, maxDepth, here, seen, visit);
}

template <typename Visit> void walkFrom(QObject* root, int maxDepth, const Visit& visit) {
    QSet<QAccessibleInterface*> seen;
    walk(QAccessible::queryAccessibleInterface(root), 0, maxDepth, QString(), seen, visit);
}

} // namespace

QList<AccessibleControl> interactiveControls(QObject* root, int maxDepth) {
    QList<AccessibleControl> controls;
    walkFrom(root, maxDepth, [&](QAccessibleInterface* node, const QString& path) {
        if (!isInteractive(node->role()))
            return;
        // A scroll bar while it is hidden (its text fits) is nothing to hear.
        if (node->role() == QAccessible::ScrollBar && node->state().invisible)
            return;
        AccessibleControl control;
        control.path = path;
        control.role = node->role();
        control.name = node->text(QAccessible::Name);
        control.description = node->text(QAccessible::Description);
        control.toolTip = ownToolTip(node->object());
        control.readOnlyText = node->role() == QAccessible::EditableText && node->state().readOnly;
        control.link = node->role() == QAccessible::Link;
        control.scrollBar = node->role() == QAccessible::ScrollBar;
        controls << control;
    });
    return controls;
}

QStringList accessibilityProblems(const QList<AccessibleControl>& controls) {
    QStringList problems;
    for (const AccessibleControl& control : controls) {
        if (control.name.trimmed().isEmpty())
            problems << control.path + QStringLiteral(": no accessible name");
        if (control.scrollBar)
            continue; // dragged, not pressed: its name says enough
        if (control.readOnlyText || control.link) {
            if (control.description.trimmed().isEmpty())
                problems << control.path + QStringLiteral(": text or link without a description");
        } else if (control.toolTip.trimmed().isEmpty()) {
            problems << control.path + QStringLiteral(": no tooltip");
        }
    }
    return problems;
}

QStringList staticTexts(QObject* root, int maxDepth) {
    QStringList texts;
    walkFrom(root, maxDepth, [&](QAccessibleInterface* node, const QString&) {
        if (node->role() != QAccessible::StaticText)
            return;
        const QString name = node->text(QAccessible::Name);
        texts << (name.isEmpty() ? node->text(QAccessible::Value) : name);
    });
    return texts;
}

} // namespace lumio::test
