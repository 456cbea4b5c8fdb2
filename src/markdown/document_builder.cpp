#include "markdown/asset_document.h"
#include "markdown/block_objects.h"
#include "markdown/builder.h"
#include "markdown/document_properties.h"
#include "markdown/presentation.h"
#include "markdown/text_format.h"
#include "platform/asset_reader.h"

#include <QTextBlock>
#include <QUrl>
#include <limits>

namespace lumio {

namespace detail {

Builder::Builder(const StyleSheet& sheet, AssetReader* assets, double width, double markerRoom)
    : sheet_(sheet)
    , assets_(assets)
    , markerRoom_(markerRoom)
    , markerMetrics_(styleFont(sheet.listMarker.over(sheet.base))) {
    out_.document = std::make_unique<AssetDocument>(assets);
    doc_ = out_.document.get();
    doc_->setUndoRedoEnabled(false);
    doc_->setDocumentMargin(0);
    doc_->setDefaultFont(styleFont(sheet.base));
    // The layout is made now, while the document is empty, at its final width and with
    // the handlers of the code boxes and rules: the first pass over the text then knows
    // their sizes, and the edit block below makes that pass the only one.
    if (width > 0)
        doc_->setTextWidth(width);
    else if (width == 0)
        doc_->setPageSize(QSizeF(0, 0)); // an empty page: nothing is laid out yet
    BlockObjects::install(doc_);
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

void Builder::codeBlock(const QString& code) {
    QString text = code;
    if (text.endsWith(u'\n'))
        text.chop(1);
    const TextStyle style = running(sheet_.code.over(sheet_.paragraph));
    // The box is one object as tall as its lines: they never wrap, they scroll sideways.
    startBlock(blockFormat(), charFormat(running(sheet_.paragraph)));
    out_.codeBlocks.push_back(cursor_.position());
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter),
                       codeBoxFormat(text, style, sheet_, objectIndent()));
}

void Builder::rule() {
    QTextBlockFormat b = blockFormat();
    b.setLineHeight(sheet_.ruleThickness, QTextBlockFormat::FixedHeight);
    startBlock(b, QTextCharFormat());
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter),
                       ruleFormat(sheet_, objectIndent()));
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
    insertTable(cursor_, table, sheet_, indent(), runs_);
    cursor_ = currentFrame()->lastCursorPosition();
    fresh_ = true;
}

// A table too large to lay out shows each row as a paragraph, its cells joined by bars.
void Builder::tableAsParagraphs(const TableBuffer& table) {
    for (size_t r = 0; r < table.rows.size(); ++r) {
        beginText(table.header[r] ? sheet_.tableHead : sheet_.tableBody);
        runs_.put(joinedRow(table.rows[r], runs_.rootFormat()));
        endText();
    }
}

BuiltDocument Builder::finish() {
    endText();
    if (!pendingMarkers_.empty())
        markerBlock();
    collapseFreshBlock();
    cursor_.endEditBlock();
    return std::move(out_);
}

} // namespace detail

namespace {

// Where a text reaches kShownRows rows, counting each line end and every kRowCharacters
// characters of a long line as a row; the text's size when it does not.
qsizetype rowLimit(const QString& markdown) {
    constexpr int kRowCharacters = 40;
    qsizetype rows = 0;
    int sinceBreak = 0;
    for (qsizetype i = 0; i < markdown.size(); ++i) {
        if (markdown[i] == u'\n' || ++sinceBreak == kRowCharacters) {
            sinceBreak = 0;
            if (++rows >= kShownRows)
                return i;
        }
    }
    return markdown.size();
}

} // namespace

QString shownPart(const QString& markdown) {
    const qsizetype limit = rowLimit(markdown);
    if (limit >= markdown.size())
        return markdown;
    // Cut between blocks where there is a break in the last half, else at the limit.
    qsizetype cut = markdown.lastIndexOf(QStringLiteral("\n\n"), limit);
    if (cut < limit / 2)
        cut = limit;
    if (cut > 0 && markdown[cut - 1].isHighSurrogate())
        --cut;
    return markdown.left(cut) +
           QStringLiteral("\n\n*The rest of this text is too long to show.*\n");
}

BuiltDocument buildDocument(const QString& markdown, const StyleSheet& sheet, AssetReader* assets,
                            double width, double markerRoom) {
    detail::Builder builder(sheet, assets, width > 0 ? width : -1, markerRoom);
    walkMarkdown(shownPart(markdown), builder);
    return builder.finish();
}

BuiltDocument buildUnlaidDocument(const QString& markdown, const StyleSheet& sheet,
                                  AssetReader* assets, double markerRoom) {
    return UnlaidDocumentBuild(markdown, sheet, assets, markerRoom).finish();
}

struct UnlaidDocumentBuild::Parts {
    Parts(const QString& markdown, StyleSheet style, AssetReader* assets, double markerRoom)
        : sheet(std::move(style))
        , builder(sheet, assets, 0, markerRoom)
        , walk(shownPart(markdown)) {}
    StyleSheet sheet; // the builder reads it until it finishes
    detail::Builder builder;
    MarkdownWalk walk;
    bool walked = false;
};

UnlaidDocumentBuild::UnlaidDocumentBuild(const QString& markdown, StyleSheet sheet,
                                         AssetReader* assets, double markerRoom)
    : parts_(std::make_unique<Parts>(markdown, std::move(sheet), assets, markerRoom)) {}

UnlaidDocumentBuild::~UnlaidDocumentBuild() = default;

bool UnlaidDocumentBuild::step(int events) {
    if (!parts_->walked)
        parts_->walked = !parts_->walk.walk(parts_->builder, events);
    return !parts_->walked;
}

BuiltDocument UnlaidDocumentBuild::finish() {
    while (step(std::numeric_limits<int>::max())) {
    }
    return parts_->builder.finish();
}

} // namespace lumio
