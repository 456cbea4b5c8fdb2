#pragma once

#include "markdown/document_builder.h"
#include "markdown/inline_runs.h"
#include "markdown/markdown_parser.h"
#include "markdown/table_builder.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextCursor>
#include <QTextFrame>
#include <optional>
#include <vector>

// The document builder's state, shared by the files that build blocks, containers and
// inlines. Private to this module.
namespace lumio::detail {

// An open container block: quote, list, list item or footnote.
struct Container {
    NodeKind kind = NodeKind::Other;
    bool shown = true;           // false beyond the nesting limit
    QTextFrame* frame = nullptr; // a shown quote's panel
    double indent = 0;           // left edge of the text inside, within the current frame
    double objectIndent = 0;     // horizontal space all containers take from the text width
    double frameLeft = 0;        // left edge of the current frame's text, in the document
    int next = 1;                // list: number of the next item
    bool ordered = false;
    int firstPos = -1; // item: where its first block begins
};

struct Marker {
    double indent;
    QString text;
};

// Walks the parse tree once, appending each block to the document as it closes.
class Builder final : public MarkdownVisitor {
public:
    // `width` > 0: laid out at once at that width; 0: not laid out until a width is set.
    Builder(const StyleSheet& sheet, AssetReader* assets, double width, double markerRoom);
    void enter(const MarkdownNode& node) override;
    void exit(const MarkdownNode& node) override;
    BuiltDocument finish();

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
    double frameLeft() const { return top() ? top()->frameLeft : 0; }
    double listIndent(const MarkdownNode& list) const;
    TextStyle running(const TextStyle& style) const { return style.over(sheet_.base); }

    const StyleSheet& sheet_;
    AssetReader* assets_;
    double markerRoom_; // how far left of the text a list number may reach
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

} // namespace lumio::detail
