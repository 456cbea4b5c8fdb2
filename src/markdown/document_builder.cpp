#include "markdown/document_builder.h"

#include "markdown/asset_document.h"
#include "markdown/block_objects.h"
#include "markdown/document_properties.h"
#include "markdown/inline_runs.h"
#include "markdown/markdown_parser.h"
#include "markdown/presentation.h"
#include "markdown/text_format.h"
#include "platform/asset_reader.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace lumio {

namespace {

// An open container block: quote, list, list item or footnote.
struct Container {
    NodeKind kind = NodeKind::Other;
    bool shown = true;           // false beyond the nesting limit
    QTextFrame* frame = nullptr; // a shown quote's panel
    double indent = 0;           // left edge of the text inside, within the current frame
    double objectIndent = 0;     // horizontal space all containers take from the text width
    int next = 1;                // list: number of the next item
    bool ordered = false;
    int firstPos = -1; // item: where its first block begins
};

struct Marker {
    double indent;
    QString text;
};

struct TableBuffer {
    int columns = 0;
    QByteArray alignments;
    std::vector<std::vector<std::vector<Run>>> rows;
    std::vector<bool> header;
};

class Builder final : public MarkdownVisitor {
public:
    Builder(const StyleSheet& sheet, AssetReader* assets);
    void enter(const MarkdownNode& node) override;
    void exit(const MarkdownNode& node) override;
    BuiltDocument finish(double width);

private:
    void enterBlock(const MarkdownNode& node);
    void exitBlock(const MarkdownNode& node);
    void enterInline(const MarkdownNode& node);

    void beginText(const TextStyle& style);
    QTextBlockFormat blockFormat();
    void startBlock(const QTextBlockFormat& format, const QTextCharFormat& charFormat);
    void endText();
    void markerBlock();
    void collapseFreshBlock();

    void enterQuote();
    void exitQuote();
    void enterList(const MarkdownNode& node);
    void enterItem(const MarkdownNode& node);
    void exitItem();
    void enterFootnote();
    void codeBlock(const QString& code);
    void rule();
    void htmlBlock(const MarkdownNode& node);
    void image();
    void footnoteReference(const QString& label);
    void finishTable();
    void tableAsParagraphs(const TableBuffer& table);

    // The frame that holds new blocks: the innermost shown quote, else the document's.
    QTextFrame* currentFrame() const;
    const Container* top() const { return containers_.empty() ? nullptr : &containers_.back(); }
    double indent() const { return top() ? top()->indent : 0; }
    double objectIndent() const { return top() ? top()->objectIndent : 0; }
    TextStyle running(const TextStyle& style) const { return style.over(sheet_.base); }

    const StyleSheet& sheet_;
    AssetReader* assets_;
    BuiltDocument out_;
    QTextDocument* doc_;
    QTextFrame* root_;
    QTextCursor cursor_;
    bool fresh_ = true; // the cursor's block is empty and unused
    InlineRuns runs_;
    bool inText_ = false;
    std::vector<Container> containers_;
    int shownDepth_ = 0;
    std::vector<Marker> pendingMarkers_;
    double markerSize_ = 0;
    QFontMetricsF markerMetrics_;

    std::optional<TableBuffer> table_;
    int tableCells_ = 0;

    int imageDepth_ = 0;
    QString imageUrl_;
    QString imageAlt_;

    QHash<QString, int> footnotes_;
    int footnoteDefinitions_ = 0;
};

Builder::Builder(const StyleSheet& sheet, AssetReader* assets)
    : sheet_(sheet)
    , assets_(assets)
    , markerMetrics_(styleFont(sheet.listMarker.over(sheet.base))) {
    out_.document = std::make_unique<AssetDocument>(assets);
    doc_ = out_.document.get();
    doc_->setUndoRedoEnabled(false);
    doc_->setDocumentMargin(0);
    doc_->setDefaultFont(styleFont(sheet.base));
    root_ = doc_->rootFrame();
    cursor_ = QTextCursor(doc_);
    // One edit block: the cursor does not re-measure its line after every insertion.
    cursor_.beginEditBlock();
    markerSize_ = sheet.listMarker.over(sheet.base).size.value_or(16);
}

QTextFrame* Builder::currentFrame() const {
    for (auto it = containers_.rbegin(); it != containers_.rend(); ++it) {
        if (it->frame)
            return it->frame;
    }
    return root_;
}

void Builder::enter(const MarkdownNode& node) {
    switch (node.kind) {
    case NodeKind::Text:
    case NodeKind::SoftBreak:
    case NodeKind::LineBreak:
    case NodeKind::Code:
    case NodeKind::HtmlInline:
    case NodeKind::Emphasis:
    case NodeKind::Strong:
    case NodeKind::Strikethrough:
    case NodeKind::Link:
    case NodeKind::Image:
    case NodeKind::FootnoteReference:
        enterInline(node);
        break;
    default:
        enterBlock(node);
        break;
    }
}

void Builder::enterInline(const MarkdownNode& node) {
    if (imageDepth_ > 0) {
        // Inside an image only its alternative text is gathered.
        if (node.kind == NodeKind::Image)
            ++imageDepth_;
        else if (node.kind == NodeKind::SoftBreak || node.kind == NodeKind::LineBreak)
            imageAlt_ += u' ';
        else
            imageAlt_ += node.literal;
        return;
    }
    if (!inText_)
        beginText(sheet_.paragraph);
    switch (node.kind) {
    case NodeKind::Text:
    case NodeKind::HtmlInline:
        runs_.appendText(node.literal);
        break;
    case NodeKind::SoftBreak:
        runs_.lineEnd(u' ');
        break;
    case NodeKind::LineBreak:
        runs_.lineEnd(QChar::LineSeparator);
        break;
    case NodeKind::Code:
        runs_.push(sheet_.code);
        runs_.appendText(node.literal, false);
        runs_.pop();
        break;
    case NodeKind::Emphasis:
        runs_.push(sheet_.emphasis);
        break;
    case NodeKind::Strong:
        runs_.push(sheet_.strong);
        break;
    case NodeKind::Strikethrough:
        runs_.push(sheet_.strikethrough);
        break;
    case NodeKind::Link:
        runs_.push(sheet_.link, encodeLinkTarget(node.url));
        break;
    case NodeKind::Image:
        imageDepth_ = 1;
        imageUrl_ = node.url;
        imageAlt_.clear();
        break;
    case NodeKind::FootnoteReference:
        footnoteReference(node.literal);
        break;
    default:
        break;
    }
}

void Builder::exit(const MarkdownNode& node) {
    switch (node.kind) {
    case NodeKind::Image:
        if (--imageDepth_ == 0)
            image();
        break;
    case NodeKind::Emphasis:
    case NodeKind::Strong:
    case NodeKind::Strikethrough:
    case NodeKind::Link:
        if (imageDepth_ == 0)
            runs_.pop();
        break;
    default:
        exitBlock(node);
        break;
    }
}

void Builder::enterBlock(const MarkdownNode& node) {
    switch (node.kind) {
    case NodeKind::Paragraph:
        beginText(sheet_.paragraph);
        break;
    case NodeKind::Heading:
        beginText(sheet_.headings[static_cast<size_t>(qBound(1, node.level, 6) - 1)]);
        break;
    case NodeKind::BlockQuote:
        enterQuote();
        break;
    case NodeKind::List:
        enterList(node);
        break;
    case NodeKind::Item:
        enterItem(node);
        break;
    case NodeKind::FootnoteDefinition:
        enterFootnote();
        break;
    case NodeKind::CodeBlock:
        codeBlock(node.literal);
        break;
    case NodeKind::ThematicBreak:
        rule();
        break;
    case NodeKind::HtmlBlock:
        htmlBlock(node);
        break;
    case NodeKind::Table:
        table_ = TableBuffer{node.columns, node.alignments, {}, {}};
        break;
    case NodeKind::TableRow:
        if (table_) {
            table_->rows.emplace_back();
            table_->header.push_back(node.header);
        }
        break;
    case NodeKind::TableCell:
        if (table_)
            runs_.begin(running(table_->header.back() ? sheet_.tableHead : sheet_.tableBody));
        inText_ = true;
        break;
    default:
        break;
    }
}

void Builder::exitBlock(const MarkdownNode& node) {
    switch (node.kind) {
    case NodeKind::Paragraph:
    case NodeKind::Heading:
        endText();
        break;
    case NodeKind::BlockQuote:
        exitQuote();
        break;
    case NodeKind::List:
        if (containers_.back().shown)
            --shownDepth_;
        containers_.pop_back();
        break;
    case NodeKind::Item:
    case NodeKind::FootnoteDefinition:
        exitItem();
        break;
    case NodeKind::TableCell:
        if (table_ && !table_->rows.empty())
            table_->rows.back().push_back(runs_.take());
        inText_ = false;
        break;
    case NodeKind::Table:
        finishTable();
        break;
    default:
        break;
    }
}

void Builder::beginText(const TextStyle& style) {
    runs_.begin(running(style));
    inText_ = true;
}

QTextBlockFormat Builder::blockFormat() {
    QTextBlockFormat f;
    f.setLeftMargin(indent());
    f.setBottomMargin(sheet_.blockSpacing);
    if (!pendingMarkers_.empty()) {
        QStringList texts;
        QVariantList indents;
        for (const Marker& m : pendingMarkers_) {
            texts << m.text;
            indents << m.indent;
        }
        f.setProperty(docprop::kMarkers, texts);
        f.setProperty(docprop::kMarkerIndents, indents);
        f.setProperty(docprop::kMarkerSize, markerSize_);
        pendingMarkers_.clear();
    }
    return f;
}

void Builder::startBlock(const QTextBlockFormat& format, const QTextCharFormat& charFormat) {
    if (fresh_) {
        cursor_.setBlockFormat(format);
        cursor_.setBlockCharFormat(charFormat);
    } else {
        cursor_.insertBlock(format, charFormat);
    }
    fresh_ = false;
    const int pos = cursor_.block().position();
    if (format.hasProperty(docprop::kMarkers))
        out_.markerBlocks.push_back(pos);
    for (auto it = containers_.rbegin(); it != containers_.rend() && it->firstPos < 0; ++it) {
        if (it->kind == NodeKind::Item || it->kind == NodeKind::FootnoteDefinition)
            it->firstPos = pos;
    }
}

void Builder::endText() {
    if (!inText_)
        return;
    startBlock(blockFormat(), runs_.rootFormat());
    runs_.insert(cursor_);
    inText_ = false;
}

// An empty block that shows the markers of items whose content is not text.
void Builder::markerBlock() {
    startBlock(blockFormat(), charFormat(running(sheet_.paragraph)));
}

// A frame or table inserted at an empty block leaves that block in front of it; it
// takes no room.
void Builder::collapseFreshBlock() {
    if (!fresh_)
        return;
    QTextBlockFormat f;
    f.setLineHeight(0, QTextBlockFormat::FixedHeight);
    cursor_.setBlockFormat(f);
    QTextCharFormat c;
    c.setProperty(QTextFormat::FontPixelSize, 1);
    cursor_.setBlockCharFormat(c);
}

void Builder::enterQuote() {
    Container c;
    c.kind = NodeKind::BlockQuote;
    c.shown = shownDepth_ < kMaxNesting;
    c.indent = indent();
    c.objectIndent = objectIndent();
    if (c.shown) {
        ++shownDepth_;
        collapseFreshBlock();
        // Markers waiting for the item's first block move into the panel's coordinates.
        for (Marker& m : pendingMarkers_)
            m.indent -= indent() + sheet_.quoteInset;
        QTextFrameFormat f;
        f.setBackground(sheet_.quoteBackground);
        f.setPadding(sheet_.quoteInset);
        f.setBorder(0);
        f.setLeftMargin(indent());
        f.setBottomMargin(sheet_.blockSpacing);
        c.frame = cursor_.insertFrame(f);
        c.indent = 0;
        c.objectIndent += indent() + 2 * sheet_.quoteInset;
        fresh_ = true;
    }
    containers_.push_back(c);
}

void Builder::exitQuote() {
    const Container c = containers_.back();
    containers_.pop_back();
    if (!c.shown)
        return;
    --shownDepth_;
    if (!pendingMarkers_.empty())
        markerBlock();
    collapseFreshBlock();
    cursor_ = currentFrame()->lastCursorPosition();
    fresh_ = true;
}

void Builder::enterList(const MarkdownNode& node) {
    Container c;
    c.kind = NodeKind::List;
    c.shown = shownDepth_ < kMaxNesting;
    c.ordered = node.ordered;
    c.next = node.start;
    double space = 0;
    if (c.shown) {
        ++shownDepth_;
        // Wide numbers get the room they need in front of the item text.
        const QString widest = node.ordered
                                   ? QString::number(qMax(node.start, 88)) + QLatin1Char('.')
                                   : QStringLiteral("\u2022");
        space =
            qMax(sheet_.listIndent, markerMetrics_.horizontalAdvance(widest) + sheet_.markerGap);
    }
    c.indent = indent() + space;
    c.objectIndent = objectIndent() + space;
    containers_.push_back(c);
}

void Builder::enterItem(const MarkdownNode& node) {
    Container* list = containers_.empty() ? nullptr : &containers_.back();
    Container c;
    c.kind = NodeKind::Item;
    c.indent = indent();
    c.objectIndent = objectIndent();
    c.shown = list && list->shown;
    if (c.shown) {
        QString text;
        if (node.task >= 0)
            text = QChar(node.task > 0 ? docprop::kTaskDone : docprop::kTaskOpen);
        else if (list->ordered)
            text = QString::number(list->next) + QLatin1Char('.');
        else
            text = QStringLiteral("\u2022");
        pendingMarkers_.push_back({c.indent, text});
    }
    if (list)
        ++list->next;
    containers_.push_back(c);
}

void Builder::enterFootnote() {
    Container c;
    c.kind = NodeKind::FootnoteDefinition;
    const double space =
        qMax(sheet_.listIndent,
             markerMetrics_.horizontalAdvance(QStringLiteral("88.")) + sheet_.markerGap);
    c.indent = indent() + space;
    c.objectIndent = objectIndent() + space;
    pendingMarkers_.push_back({c.indent, QString::number(++footnoteDefinitions_) + u'.'});
    containers_.push_back(c);
}

void Builder::exitItem() {
    if (!pendingMarkers_.empty()) {
        // An empty item still shows its marker.
        markerBlock();
    }
    const Container c = containers_.back();
    containers_.pop_back();
    if (c.firstPos >= 0)
        out_.items.push_back({c.firstPos, cursor_.position()});
}

void Builder::codeBlock(const QString& code) {
    QString text = code;
    if (text.endsWith(u'\n'))
        text.chop(1);
    const TextStyle style = running(sheet_.code.over(sheet_.paragraph));
    QTextCharFormat f = charFormat(style);
    f.setObjectType(docprop::kCodeObject);
    f.setProperty(docprop::kCodeText, text);
    f.setProperty(docprop::kCodeLines, static_cast<int>(text.count(u'\n') + 1));
    f.setProperty(docprop::kBoxColor, sheet_.codeBlockBackground);
    f.setProperty(docprop::kBoxInset, sheet_.codeBlockInset);
    f.setProperty(docprop::kObjectIndent, objectIndent());
    QTextBlockFormat b = blockFormat();
    b.setLineHeight(codeBoxHeight(styleFont(style), static_cast<int>(text.count(u'\n') + 1),
                                  sheet_.codeBlockInset),
                    QTextBlockFormat::FixedHeight);
    startBlock(b, charFormat(running(sheet_.paragraph)));
    out_.codeBlocks.push_back(cursor_.position());
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

void Builder::rule() {
    QTextCharFormat f;
    f.setObjectType(docprop::kRuleObject);
    f.setProperty(docprop::kRuleThickness, sheet_.ruleThickness);
    f.setProperty(docprop::kBoxColor, sheet_.ruleColor);
    f.setProperty(docprop::kObjectIndent, objectIndent());
    QTextBlockFormat b = blockFormat();
    b.setLineHeight(sheet_.ruleThickness, QTextBlockFormat::FixedHeight);
    startBlock(b, QTextCharFormat());
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

void Builder::htmlBlock(const MarkdownNode& node) {
    // HTML is never interpreted: at the top level it is not shown, inside a container its
    // text is shown as written.
    if (node.depth == 0)
        return;
    beginText(sheet_.paragraph);
    QString text = node.literal;
    while (text.endsWith(u'\n'))
        text.chop(1);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            runs_.lineEnd(QChar::LineSeparator);
        runs_.appendText(lines[i]);
    }
    endText();
}

void Builder::image() {
    const std::optional<ImageTarget> target = parseImageTarget(imageUrl_);
    if (!target)
        return;
    if (!assets_) {
        runs_.appendText(imageAlt_);
        return;
    }
    // Only the header is read now; the picture is decoded when first drawn.
    QSizeF size;
    if (const Read<QByteArray> bytes = assets_->readBytes(target->path); bytes.ok()) {
        QBuffer buffer;
        buffer.setData(*bytes.value);
        QImageReader reader(&buffer);
        if (reader.canRead())
            size = reader.size();
    }
    if (!size.isValid() || size.isEmpty()) {
        runs_.appendFormatted(QStringLiteral("Image not found: ") + target->path,
                              charFormat(sheet_.imageFallback.over(runs_.current())));
        return;
    }
    if (target->size)
        size.scale(QSizeF(*target->size), Qt::KeepAspectRatio);
    QTextImageFormat f;
    f.merge(runs_.currentFormat());
    f.setName(AssetDocument::imageName(target->path).toString());
    f.setWidth(size.width());
    f.setHeight(size.height());
    f.setProperty(docprop::kImagePath, target->path);
    runs_.appendObject(f);
}

void Builder::footnoteReference(const QString& label) {
    const QString key = label.simplified().toCaseFolded();
    auto it = footnotes_.constFind(key);
    if (it == footnotes_.constEnd())
        it = footnotes_.insert(key, static_cast<int>(footnotes_.size()) + 1);
    runs_.pushSuperscript();
    runs_.appendText(QString::number(*it), false);
    runs_.pop();
}

void Builder::finishTable() {
    if (!table_)
        return;
    TableBuffer table = std::move(*table_);
    table_.reset();
    const int rows = static_cast<int>(table.rows.size());
    const int columns = qMax(1, table.columns);
    if (rows == 0)
        return;
    if (columns > kMaxTableColumns || tableCells_ + rows * columns > kMaxTableCells) {
        tableAsParagraphs(table);
        return;
    }
    tableCells_ += rows * columns;
    if (!pendingMarkers_.empty())
        markerBlock(); // the item's marker stands above the table
    collapseFreshBlock();
    QTextTableFormat f;
    f.setBorder(sheet_.tableBorderWidth);
    f.setBorderBrush(sheet_.tableBorder);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(sheet_.cellPaddingY);
    f.setLeftMargin(indent());
    f.setBottomMargin(sheet_.blockSpacing);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setColumnWidthConstraints(
        QList<QTextLength>(columns, QTextLength(QTextLength::PercentageLength, 100.0 / columns)));
    cursor_.insertTable(rows, columns, f);
    // Each empty cell holds one character; filled from the last, every earlier cell keeps
    // its position, so no cell needs looking up.
    const int first = cursor_.position();
    QTextBlockFormat cellBlock;
    const double side = qMax(0.0, sheet_.cellPaddingX - sheet_.cellPaddingY);
    cellBlock.setLeftMargin(side);
    cellBlock.setRightMargin(side);
    const QTextCharFormat head = charFormat(running(sheet_.tableHead));
    const QTextCharFormat body = charFormat(running(sheet_.tableBody));
    QTextCursor cell(doc_);
    for (int r = rows - 1; r >= 0; --r) {
        for (int c = columns - 1; c >= 0; --c) {
            const char align = c < table.alignments.size() ? table.alignments[c] : 0;
            Qt::Alignment a = Qt::AlignLeft;
            if (table.header[r] || align == 'c')
                a = Qt::AlignHCenter;
            else if (align == 'r')
                a = Qt::AlignRight;
            cellBlock.setAlignment(a);
            cell.setPosition(first + r * columns + c);
            cell.setBlockFormat(cellBlock);
            cell.setBlockCharFormat(table.header[r] ? head : body);
            if (c < static_cast<int>(table.rows[r].size())) {
                runs_.put(std::move(table.rows[r][c]));
                runs_.insert(cell);
            }
        }
    }
    cursor_ = currentFrame()->lastCursorPosition();
    fresh_ = true;
}

// A table too large to lay out shows each row as a paragraph, its cells joined by bars.
void Builder::tableAsParagraphs(const TableBuffer& table) {
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        size_t used = row.size();
        while (used > 0 && row[used - 1].empty())
            --used;
        beginText(table.header[r] ? sheet_.tableHead : sheet_.tableBody);
        std::vector<Run> joined;
        const QTextCharFormat root = runs_.rootFormat();
        for (size_t c = 0; c < used; ++c) {
            if (c > 0)
                joined.push_back({QStringLiteral(" | "), -1, root});
            joined.insert(joined.end(), row[c].begin(), row[c].end());
        }
        runs_.put(std::move(joined));
        endText();
    }
}

BuiltDocument Builder::finish(double width) {
    endText();
    if (!pendingMarkers_.empty())
        markerBlock();
    collapseFreshBlock();
    cursor_.endEditBlock();
    // The layout is made last, at its width, so that the text is laid out only once.
    if (width > 0)
        doc_->setTextWidth(width);
    BlockObjects::install(doc_);
    return std::move(out_);
}

} // namespace

BuiltDocument buildDocument(const QString& markdown, const StyleSheet& sheet, AssetReader* assets,
                            double width) {
    Builder builder(sheet, assets);
    walkMarkdown(markdown, builder);
    return builder.finish(width);
}

} // namespace lumio
