#include "markdown/markdown_parser.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace lumio {

namespace {

constexpr int kOptions = CMARK_OPT_FOOTNOTES | CMARK_OPT_VALIDATE_UTF8;
constexpr const char* kExtensions[] = {"table", "strikethrough", "autolink", "tasklist"};

struct ParserDeleter {
    void operator()(cmark_parser* p) const { cmark_parser_free(p); }
};
struct NodeDeleter {
    void operator()(cmark_node* n) const { cmark_node_free(n); }
};
struct IterDeleter {
    void operator()(cmark_iter* i) const { cmark_iter_free(i); }
};

QString utf8(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// Extension node types are assigned at registration, so they are told apart by name.
NodeKind extensionKind(cmark_node* node) {
    const char* type = cmark_node_get_type_string(node);
    if (!type)
        return NodeKind::Other;
    if (std::strcmp(type, "table") == 0)
        return NodeKind::Table;
    if (std::strcmp(type, "table_header") == 0 || std::strcmp(type, "table_row") == 0)
        return NodeKind::TableRow;
    if (std::strcmp(type, "table_cell") == 0)
        return NodeKind::TableCell;
    if (std::strcmp(type, "strikethrough") == 0)
        return NodeKind::Strikethrough;
    return NodeKind::Other;
}

NodeKind kindOf(cmark_node* node) {
    switch (cmark_node_get_type(node)) {
    case CMARK_NODE_DOCUMENT:
        return NodeKind::Document;
    case CMARK_NODE_PARAGRAPH:
        return NodeKind::Paragraph;
    case CMARK_NODE_HEADING:
        return NodeKind::Heading;
    case CMARK_NODE_BLOCK_QUOTE:
        return NodeKind::BlockQuote;
    case CMARK_NODE_LIST:
        return NodeKind::List;
    case CMARK_NODE_ITEM:
        return NodeKind::Item;
    case CMARK_NODE_CODE_BLOCK:
        return NodeKind::CodeBlock;
    case CMARK_NODE_HTML_BLOCK:
        return NodeKind::HtmlBlock;
    case CMARK_NODE_THEMATIC_BREAK:
        return NodeKind::ThematicBreak;
    case CMARK_NODE_FOOTNOTE_DEFINITION:
        return NodeKind::FootnoteDefinition;
    case CMARK_NODE_TEXT:
        return NodeKind::Text;
    case CMARK_NODE_SOFTBREAK:
        return NodeKind::SoftBreak;
    case CMARK_NODE_LINEBREAK:
        return NodeKind::LineBreak;
    case CMARK_NODE_CODE:
        return NodeKind::Code;
    case CMARK_NODE_HTML_INLINE:
        return NodeKind::HtmlInline;
    case CMARK_NODE_EMPH:
        return NodeKind::Emphasis;
    case CMARK_NODE_STRONG:
        return NodeKind::Strong;
    case CMARK_NODE_LINK:
        return NodeKind::Link;
    case CMARK_NODE_IMAGE:
        return NodeKind::Image;
    case CMARK_NODE_FOOTNOTE_REFERENCE:
        return NodeKind::FootnoteReference;
    default:
        return extensionKind(node);
    }
}

void describe(cmark_node* node, MarkdownNode& out) {
    switch (out.kind) {
    case NodeKind::Text:
    case NodeKind::Code:
    case NodeKind::HtmlInline:
    case NodeKind::HtmlBlock:
    case NodeKind::CodeBlock:
    case NodeKind::FootnoteReference:
    case NodeKind::FootnoteDefinition:
        out.literal = utf8(cmark_node_get_literal(node));
        break;
    case NodeKind::Heading:
        out.level = cmark_node_get_heading_level(node);
        break;
    case NodeKind::List:
        out.ordered = cmark_node_get_list_type(node) == CMARK_ORDERED_LIST;
        out.start = cmark_node_get_list_start(node);
        out.tight = cmark_node_get_list_tight(node) != 0;
        for (cmark_node* item = cmark_node_first_child(node); item; item = cmark_node_next(item))
            ++out.items;
        break;
    case NodeKind::Item: {
        const char* type = cmark_node_get_type_string(node);
        if (type && std::strcmp(type, "tasklist") == 0)
            out.task = cmark_gfm_extensions_get_tasklist_item_checked(node) ? 1 : 0;
        break;
    }
    case NodeKind::Link:
    case NodeKind::Image:
        out.url = utf8(cmark_node_get_url(node));
        out.title = utf8(cmark_node_get_title(node));
        break;
    case NodeKind::Table: {
        out.columns = cmark_gfm_extensions_get_table_columns(node);
        const uint8_t* align = cmark_gfm_extensions_get_table_alignments(node);
        if (align)
            out.alignments = QByteArray(reinterpret_cast<const char*>(align), out.columns);
        break;
    }
    case NodeKind::TableRow:
        out.header = cmark_gfm_extensions_get_table_row_is_header(node) != 0;
        break;
    default:
        break;
    }
}

bool isLeaf(NodeKind kind) {
    switch (kind) {
    case NodeKind::Text:
    case NodeKind::SoftBreak:
    case NodeKind::LineBreak:
    case NodeKind::Code:
    case NodeKind::HtmlInline:
    case NodeKind::HtmlBlock:
    case NodeKind::CodeBlock:
    case NodeKind::ThematicBreak:
    case NodeKind::FootnoteReference:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<cmark_node, NodeDeleter> parse(const QByteArray& utf8Text) {
    static std::once_flag registered;
    std::call_once(registered, [] { cmark_gfm_core_extensions_ensure_registered(); });
    std::unique_ptr<cmark_parser, ParserDeleter> parser(cmark_parser_new(kOptions));
    for (const char* name : kExtensions) {
        if (cmark_syntax_extension* ext = cmark_find_syntax_extension(name))
            cmark_parser_attach_syntax_extension(parser.get(), ext);
    }
    cmark_parser_feed(parser.get(), utf8Text.constData(), static_cast<size_t>(utf8Text.size()));
    return std::unique_ptr<cmark_node, NodeDeleter>(cmark_parser_finish(parser.get()));
}

} // namespace

struct MarkdownWalk::State {
    std::unique_ptr<cmark_node, NodeDeleter> root;
    std::unique_ptr<cmark_iter, IterDeleter> iter;
    // Open ancestors of the current node; only the parser knows which nodes get an exit
    // event, so depth comes from parent links.
    std::vector<cmark_node*> open;
    int blockLine = 0;
    int linesInBlock = 0; // line ends passed inside the current block
};

MarkdownWalk::MarkdownWalk(const QString& markdown)
    : state_(std::make_unique<State>()) {
    state_->root = parse(markdown.toUtf8());
    if (!state_->root)
        return;
    state_->iter.reset(cmark_iter_new(state_->root.get()));
    state_->open.push_back(state_->root.get());
}

MarkdownWalk::~MarkdownWalk() = default;

bool MarkdownWalk::walk(MarkdownVisitor& visitor, int events) {
    State& s = *state_;
    if (!s.iter)
        return false;
    cmark_node* const root = s.root.get();
    std::vector<cmark_node*>& open = s.open;
    MarkdownNode node;
    for (int handed = 0; handed < events;) {
        const cmark_event_type ev = cmark_iter_next(s.iter.get());
        if (ev == CMARK_EVENT_DONE) {
            s.iter.reset();
            return false;
        }
        cmark_node* cur = cmark_iter_get_node(s.iter.get());
        if (cur == root)
            continue;
        ++handed;
        if (ev == CMARK_EVENT_ENTER) {
            cmark_node* parent = cmark_node_parent(cur);
            while (open.size() > 1 && open.back() != parent)
                open.pop_back();
        } else {
            while (open.size() > 1 && open.back() != cur)
                open.pop_back();
            if (open.size() > 1)
                open.pop_back();
        }
        node = MarkdownNode{};
        node.kind = kindOf(cur);
        node.leaf = isLeaf(node.kind);
        node.depth = static_cast<int>(open.size()) - 1;
        const int line = cmark_node_get_start_line(cur);
        const bool inlineNode =
            (cmark_node_get_type(cur) & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_INLINE;
        if (!inlineNode && line > 0 && ev == CMARK_EVENT_ENTER) {
            s.blockLine = line;
            s.linesInBlock = 0;
        }
        node.line = inlineNode || line <= 0 ? s.blockLine + s.linesInBlock : line;
        if (ev == CMARK_EVENT_ENTER &&
            (node.kind == NodeKind::SoftBreak || node.kind == NodeKind::LineBreak))
            ++s.linesInBlock;
        describe(cur, node);
        if (ev == CMARK_EVENT_ENTER) {
            open.push_back(cur);
            visitor.enter(node);
        } else if (ev == CMARK_EVENT_EXIT && !node.leaf) {
            visitor.exit(node);
        }
    }
    return true;
}

void walkMarkdown(const QString& markdown, MarkdownVisitor& visitor) {
    MarkdownWalk walk(markdown);
    while (walk.walk(visitor, std::numeric_limits<int>::max())) {
    }
}

} // namespace lumio
