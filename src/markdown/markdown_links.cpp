#include "markdown/markdown_links.h"

#include "markdown/markdown_parser.h"

namespace lumio {

namespace {

class LinkCollector final : public MarkdownVisitor {
public:
    void enter(const MarkdownNode& node) override {
        if (node.kind == NodeKind::Link || node.kind == NodeKind::Image)
            links.push_back({node.url, node.kind == NodeKind::Image, node.line});
    }
    void exit(const MarkdownNode&) override {}

    std::vector<MarkdownLink> links;
};

} // namespace

std::vector<MarkdownLink> collectLinks(const QString& markdown) {
    LinkCollector collector;
    walkMarkdown(markdown, collector);
    return std::move(collector.links);
}

} // namespace lumio
