#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace lumio {

// The parser's tree, handed out as a stream of enter/exit events so that no consumer
// needs recursion. Only this module's parser wrapper knows the parser library.
enum class NodeKind {
    Document,
    Paragraph,
    Heading,
    BlockQuote,
    List,
    Item,
    CodeBlock,
    HtmlBlock,
    ThematicBreak,
    Table,
    TableRow,
    TableCell,
    FootnoteDefinition,
    Text,
    SoftBreak,
    LineBreak,
    Code,
    HtmlInline,
    Emphasis,
    Strong,
    Strikethrough,
    Link,
    Image,
    FootnoteReference,
    Other,
};

struct MarkdownNode {
    NodeKind kind = NodeKind::Other;
    bool leaf = false; // leaves have an enter event only
    QString literal;   // text, code, HTML, code block content, footnote label
    QString url;       // link and image destination, character references decoded
    QString title;
    int level = 0; // heading level 1..6
    bool ordered = false;
    int start = 1; // first number of an ordered list
    int items = 0; // list: how many items it holds
    bool tight = false;
    int task = -1;         // list item: -1 no box, 0 empty, 1 ticked
    bool header = false;   // table row: the header row
    int columns = 0;       // table
    QByteArray alignments; // table: per column 'l', 'c', 'r' or 0
    int depth = 0;         // containing nodes, the document excluded
    int line = 0;          // 1-based start line; for inlines the line of their block
};

class MarkdownVisitor {
public:
    virtual ~MarkdownVisitor() = default;
    virtual void enter(const MarkdownNode& node) = 0;
    virtual void exit(const MarkdownNode& node) = 0;
};

// Parses `markdown` as GitHub Flavored Markdown (tables, strikethrough, autolinks, task
// lists, footnotes) and walks its tree iteratively, in document order.
void walkMarkdown(const QString& markdown, MarkdownVisitor& visitor);

// The same walk, a stretch at a time: the text is parsed when the walk is made, and each
// `walk` hands the visitor the next events, so that a long text's document can be built
// over several turns of the event loop. The visitor must be the same on every call.
class MarkdownWalk final {
public:
    explicit MarkdownWalk(const QString& markdown);
    ~MarkdownWalk();
    MarkdownWalk(const MarkdownWalk&) = delete;
    MarkdownWalk& operator=(const MarkdownWalk&) = delete;

    // Hands on up to `events` events; false once the walk has reached the end.
    bool walk(MarkdownVisitor& visitor, int events);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace lumio
