#pragma once

#include "markdown/style_sheet.h"

#include <QObject>
#include <QTextCharFormat>
#include <QTextObjectInterface>

class QTextDocument;

namespace lumio {

// Draws the blocks a document cannot lay out itself: the thematic break (a line across
// the text) and the code box (a fixed-height box whose lines never wrap; the pane puts a
// sideways-scrolling editor over it).
class BlockObjects final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
    Q_DISABLE_COPY_MOVE(BlockObjects)

public:
    explicit BlockObjects(QObject* parent = nullptr);

    // Registers the handlers on `doc`'s layout; the document owns them.
    static void install(QTextDocument* doc);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
};

// The height of a code box with `lines` lines in `font` and `inset` around them.
double codeBoxHeight(const QFont& font, int lines, double inset);
// The sideways scroll bar of a code box, and whether the box of the code object `format`
// needs it at `boxWidth`: a box whose code is wider keeps the bar's height below its last
// line, so that the bar covers none of the text.
double codeBarHeight(double inset);
bool codeScrollsSideways(const QTextFormat& format, double boxWidth);

// The object character that draws `code` in `style` on the sheet's code-block panel;
// `objectIndent` is the room the containers around it take from the text width.
QTextCharFormat codeBoxFormat(const QString& code, const TextStyle& style, const StyleSheet& sheet,
                              double objectIndent);
// The object character of a thematic break.
QTextCharFormat ruleFormat(const StyleSheet& sheet, double objectIndent);

} // namespace lumio
