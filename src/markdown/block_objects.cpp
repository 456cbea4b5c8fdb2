#include "markdown/block_objects.h"

#include "markdown/document_properties.h"
#include "markdown/text_format.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace lumio {

namespace {

constexpr double kUnsetWidth = 600;
// A code line is drawn up to this many characters; the sideways-scrolling editor shows the rest.
constexpr qsizetype kDrawnCharacters = 2000;

double availableWidth(const QTextDocument* doc, const QTextFormat& format) {
    const double width = doc->textWidth() > 0 ? doc->textWidth() : kUnsetWidth;
    const double indent = format.doubleProperty(docprop::kObjectIndent);
    return qMax(0.0, width - 2 * doc->documentMargin() - indent - 1);
}

void drawCode(QPainter* painter, const QRectF& rect, const QTextFormat& format) {
    const double inset = format.doubleProperty(docprop::kBoxInset);
    painter->fillRect(rect, format.colorProperty(docprop::kBoxColor));
    const QTextCharFormat chars = format.toCharFormat();
    const QFont font = chars.font();
    const QFontMetricsF metrics(font);
    painter->save();
    painter->setClipRect(rect.adjusted(inset, 0, -inset, 0), Qt::IntersectClip);
    painter->setFont(font);
    const QStringList lines = format.stringProperty(docprop::kCodeText).split(u'\n');
    double y = rect.top() + inset;
    const QBrush background = chars.background();
    for (const QString& line : lines) {
        const QString shown = line.left(kDrawnCharacters);
        if (background.style() != Qt::NoBrush && !shown.isEmpty()) {
            painter->fillRect(
                QRectF(rect.left() + inset, y, metrics.horizontalAdvance(shown), metrics.height()),
                background);
        }
        painter->setPen(chars.foreground().color());
        painter->drawText(QPointF(rect.left() + inset, y + metrics.ascent()), shown);
        y += metrics.lineSpacing();
        if (y > rect.bottom())
            break;
    }
    painter->restore();
}

} // namespace

BlockObjects::BlockObjects(QObject* parent)
    : QObject(parent) {}

void BlockObjects::install(QTextDocument* doc) {
    auto* handler = new BlockObjects(doc);
    doc->documentLayout()->registerHandler(docprop::kRuleObject, handler);
    doc->documentLayout()->registerHandler(docprop::kCodeObject, handler);
}

double codeBoxHeight(const QFont& font, int lines, double inset) {
    const QFontMetricsF metrics(font);
    return qMax(1, lines) * metrics.lineSpacing() + 2 * inset;
}

double codeBarHeight(double inset) {
    return qMax(4.0, std::round(inset));
}

bool codeScrollsSideways(const QTextFormat& format, double boxWidth) {
    return format.doubleProperty(docprop::kCodeWidth) >
           boxWidth - 2 * format.doubleProperty(docprop::kBoxInset);
}

QTextCharFormat codeBoxFormat(const QString& code, const TextStyle& style, const StyleSheet& sheet,
                              double objectIndent) {
    QTextCharFormat f = charFormat(style);
    f.setObjectType(docprop::kCodeObject);
    f.setProperty(docprop::kCodeText, code);
    f.setProperty(docprop::kCodeLines, static_cast<int>(code.count(u'\n') + 1));
    // Measured once here: the box's height depends on it at every width it is laid out at.
    const QFontMetricsF metrics(f.font());
    double widest = 0;
    for (const QStringView line : QStringView(code).split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line.left(kDrawnCharacters).toString()));
    f.setProperty(docprop::kCodeWidth, widest);
    f.setProperty(docprop::kBoxColor, sheet.codeBlockBackground);
    f.setProperty(docprop::kBoxInset, sheet.codeBlockInset);
    f.setProperty(docprop::kObjectIndent, objectIndent);
    return f;
}

QTextCharFormat ruleFormat(const StyleSheet& sheet, double objectIndent) {
    QTextCharFormat f;
    f.setObjectType(docprop::kRuleObject);
    f.setProperty(docprop::kRuleThickness, sheet.ruleThickness);
    f.setProperty(docprop::kBoxColor, sheet.ruleColor);
    f.setProperty(docprop::kObjectIndent, objectIndent);
    return f;
}

QSizeF BlockObjects::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const double width = availableWidth(doc, format);
    if (format.objectType() == docprop::kRuleObject)
        return {width, format.doubleProperty(docprop::kRuleThickness)};
    const double inset = format.doubleProperty(docprop::kBoxInset);
    const double text =
        codeBoxHeight(format.toCharFormat().font(), format.intProperty(docprop::kCodeLines), inset);
    return {width, codeScrollsSideways(format, width) ? text + codeBarHeight(inset) : text};
}

void BlockObjects::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    if (format.objectType() == docprop::kRuleObject) {
        painter->fillRect(rect, format.colorProperty(docprop::kBoxColor));
        return;
    }
    drawCode(painter, rect, format);
}

} // namespace lumio
