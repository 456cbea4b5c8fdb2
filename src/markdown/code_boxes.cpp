#include "markdown/code_boxes.h"

#include "markdown/block_objects.h"
#include "markdown/document_builder.h"
#include "markdown/document_properties.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

namespace lumio {

QRectF objectRect(const QTextDocument& doc, int position) {
    const QTextBlock block = doc.findBlock(position);
    if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
        return {};
    const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineAt(0);
    const QPointF origin = rect.topLeft();
    return {origin.x() + line.x(), origin.y() + line.y(), line.naturalTextWidth(), line.height()};
}

CodeBoxes::CodeBoxes(QAbstractScrollArea* pane)
    : QObject(pane)
    , pane_(pane) {}

void CodeBoxes::reset() {
    for (Editor& e : editors_)
        delete e.edit;
    editors_.clear();
}

namespace {

// A scroll bar exactly as high as the room its box keeps for it below the text; the
// scroll area sizes a bar's place by its size hint, not by its fixed height.
class CodeBar final : public QScrollBar {
public:
    explicit CodeBar(int height)
        : QScrollBar(Qt::Horizontal)
        , height_(height) {
        setFixedHeight(height);
        setAccessibleName(QStringLiteral("Scroll the code sideways"));
    }
    QSize sizeHint() const override { return {QScrollBar::sizeHint().width(), height_}; }

private:
    int height_;
};

QTextCharFormat codeFormat(const QTextDocument& doc, int position) {
    return doc.findBlock(position).begin().fragment().charFormat();
}

} // namespace

QPlainTextEdit* CodeBoxes::make(const QTextDocument& doc, int position, bool selectable) {
    const QTextCharFormat format = codeFormat(doc, position);
    auto* edit = new QPlainTextEdit(pane_->viewport());
    edit->setObjectName(QStringLiteral("codeBox"));
    edit->setAccessibleName(QStringLiteral("Code"));
    edit->setAccessibleDescription(QStringLiteral("A code example, to read as it is written"));
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const double inset = format.doubleProperty(docprop::kBoxInset);
    edit->setHorizontalScrollBar(new CodeBar(qRound(codeBarHeight(inset))));
    edit->document()->setDocumentMargin(inset);
    edit->setFont(format.font());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, format.colorProperty(docprop::kBoxColor));
    palette.setColor(QPalette::Text, format.foreground().color());
    edit->setPalette(palette);
    edit->setPlainText(format.stringProperty(docprop::kCodeText));
    if (format.background().style() != Qt::NoBrush) {
        QTextCursor all(edit->document());
        all.select(QTextCursor::Document);
        QTextCharFormat glyphs;
        glyphs.setBackground(format.background());
        all.mergeCharFormat(glyphs);
    }
    edit->setTextInteractionFlags(selectable
                                      ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                      : Qt::NoTextInteraction);
    edit->viewport()->setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
    edit->viewport()->installEventFilter(this);
    edit->show();
    return edit;
}

void CodeBoxes::update(const BuiltDocument& built, const QRectF& visible, const QPointF& origin,
                       bool selectable) {
    const QRectF near = visible.adjusted(0, -visible.height(), 0, visible.height());
    for (const int pos : built.codeBlocks) {
        const QRectF rect = objectRect(*built.document, pos);
        auto it = std::find_if(editors_.begin(), editors_.end(),
                               [pos](const Editor& e) { return e.position == pos; });
        if (it == editors_.end()) {
            if (!rect.intersects(near))
                continue;
            editors_.push_back({pos, make(*built.document, pos, selectable)});
            it = editors_.end() - 1;
        }
        // The box has room for the bar below its text exactly when its code is wider than it.
        const Qt::ScrollBarPolicy bar =
            codeScrollsSideways(codeFormat(*built.document, pos), rect.width())
                ? Qt::ScrollBarAlwaysOn
                : Qt::ScrollBarAlwaysOff;
        if (it->edit->horizontalScrollBarPolicy() != bar)
            it->edit->setHorizontalScrollBarPolicy(bar);
        it->edit->setGeometry(rect.translated(origin).toAlignedRect());
    }
}

bool CodeBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        const bool sideways =
            qAbs(delta.x()) > qAbs(delta.y()) || wheel->modifiers().testFlag(Qt::ShiftModifier);
        if (!sideways) {
            // Only sideways scrolling belongs to the code box; the pane scrolls up and down.
            QApplication::sendEvent(pane_->viewport(), event);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumio
