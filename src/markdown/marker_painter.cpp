#include "markdown/marker_painter.h"

#include "markdown/document_properties.h"
#include "markdown/text_format.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>

namespace lumio {

namespace {

void paintTaskBox(QPainter& painter, const QRectF& box, bool ticked, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = qMax(1.5, box.width() / 9);
    if (ticked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(box, stroke, stroke);
        QPainterPath check;
        check.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        check.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        check.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
        painter.setPen(QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(check);
    } else {
        painter.setPen(QPen(color, stroke));
        painter.setBrush(Qt::NoBrush);
        const double h = stroke / 2;
        painter.drawRoundedRect(box.adjusted(h, h, -h, -h), stroke, stroke);
    }
    painter.restore();
}

void paintBlockMarkers(QPainter& painter, const QTextBlock& block, const QPointF& origin,
                       const StyleSheet& sheet, const QFontMetricsF& metrics) {
    const QTextLine line = block.layout()->lineAt(0);
    if (!line.isValid())
        return;
    const QTextBlockFormat format = block.blockFormat();
    const QStringList texts = format.property(docprop::kMarkers).toStringList();
    const QVariantList indents = format.property(docprop::kMarkerIndents).toList();
    const double textLeft = origin.x() + line.x();
    const double baseline = origin.y() + line.y() + line.ascent();
    const double margin = format.leftMargin();
    for (qsizetype i = 0; i < texts.size() && i < indents.size(); ++i) {
        const double right = textLeft - (margin - indents[i].toDouble()) - sheet.markerGap;
        const QString& text = texts[i];
        if (text.size() == 1 && (text[0] == docprop::kTaskOpen || text[0] == docprop::kTaskDone)) {
            const double side = metrics.ascent() * 0.8;
            paintTaskBox(painter, QRectF(right - side, baseline - side, side, side),
                         text[0] == docprop::kTaskDone, sheet.taskBoxColor);
            continue;
        }
        painter.drawText(QPointF(right - metrics.horizontalAdvance(text), baseline), text);
    }
}

} // namespace

void paintMarkers(QPainter& painter, const BuiltDocument& built, const StyleSheet& sheet,
                  const QRectF& visible) {
    if (built.markerBlocks.empty())
        return;
    const TextStyle style = sheet.listMarker.over(sheet.base);
    const QFont font = styleFont(style);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(style.color.value_or(Qt::black));
    const QTextDocument& doc = *built.document;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (const int pos : built.markerBlocks) {
        const QTextBlock block = doc.findBlock(pos);
        if (!block.isValid() || !block.layout())
            continue;
        const QRectF rect = layout->blockBoundingRect(block);
        if (rect.bottom() < visible.top() || rect.top() > visible.bottom())
            continue;
        const QPointF origin = rect.topLeft();
        paintBlockMarkers(painter, block, origin, sheet, metrics);
    }
    painter.restore();
}

} // namespace lumio
