#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace lumio::test {

// One control that a learner can press, type into or scroll, as a screen reader sees it.
struct AccessibleControl {
    QString path; // roles and object names from the root, for failure messages
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString toolTip; // the widget's or action's own tooltip; empty when it has none
    bool readOnlyText = false;
    bool link = false; // a link inside a text
    bool scrollBar = false;
};

// Walks the accessibility tree from `root` (children recursively, at most `maxDepth`
// levels) and returns every interactive control: buttons, edits, menu items, check boxes,
// links, shown scroll bars and the like.
QList<AccessibleControl> interactiveControls(QObject* root, int maxDepth = 40);

// What a screen reader would miss: controls without a name, and controls without a
// tooltip. Read-only text (a pane to read, not a control to press) and the links inside
// it show no tooltip over the text, so they must carry an accessible description instead.
QStringList accessibilityProblems(const QList<AccessibleControl>& controls);

// Every static text under `root`, in tree order: the names (or values) of its labels.
QStringList staticTexts(QObject* root, int maxDepth = 40);

} // namespace lumio::test
