#include "controls/line_edit_accessible.h"

#include "controls/accessible_text_run.h"

#include <QCompleter>
#include <QFontMetricsF>
#include <QLineEdit>
#include <algorithm>

namespace lumio {

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::edit() const {
    return static_cast<QLineEdit*>(widget());
}

bool LineEditAccessible::hidesText() const {
    return edit()->echoMode() != QLineEdit::Normal;
}

QString LineEditAccessible::readable() const {
    return hidesText() ? edit()->displayText() : edit()->text();
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (edit()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    s.passwordEdit = hidesText();
    s.selectableText = true;
    s.supportsAutoCompletion = edit()->completer() != nullptr;
    return s;
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    QString read;
    if (t == QAccessible::Value)
        read = readable();
    if (read.isEmpty())
        read = QAccessibleWidget::text(t);
    if (read.isEmpty() && t == QAccessible::Description)
        read = edit()->placeholderText();
    return read;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    replaceText(0, int(edit()->text().size()), text);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int size = characterCount();
    const int start = std::clamp(startOffset, 0, size);
    const int end = std::clamp(endOffset, 0, size);
    // The caret stands at the end the selection was drawn to.
    edit()->setSelection(start, end - start);
}

int LineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    const QString all = readable();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    const int end = std::clamp(endOffset, start, int(all.size()));
    return all.mid(start, end - start);
}

// A hidden text has no words or lines to walk.
QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const {
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* startOffset, int* endOffset) const {
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const {
    if (hidesText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const {
    return int(readable().size());
}

// Measured from the caret, the one place the field tells, along the shown text.
QRect LineEditAccessible::characterRect(int offset) const {
    const QString shown = edit()->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetricsF fm(edit()->font());
    // The caret stands in the middle of the rectangle the field gives for it.
    const QRectF caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const int caretAt = std::clamp(edit()->cursorPosition(), 0, int(shown.size()));
    const qreal x = caret.center().x() + fm.horizontalAdvance(shown.left(offset)) -
                    fm.horizontalAdvance(shown.left(caretAt));
    const QRectF r(x, caret.y(), fm.horizontalAdvance(shown.mid(offset, 1)), caret.height());
    return QRect(edit()->mapToGlobal(r.toRect().topLeft()), r.toRect().size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint at = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(at))
        return -1;
    return edit()->cursorPositionAt(at);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The field scrolls to keep its caret in sight: to the end, then back to the start.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    wholeTextRun(characterCount(), offset, startOffset, endOffset);
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// An edit as if typed: the field's length and validator hold, and it tells its listeners.
void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (edit()->isReadOnly())
        return;
    setSelection(0, startOffset, endOffset);
    if (startOffset == endOffset)
        edit()->setCursorPosition(std::clamp(startOffset, 0, characterCount()));
    edit()->insert(text);
}

} // namespace lumio
