#include "paragraph_labels.h"

#include "markdown/markdown_parser.h"
#include "text/paragraph_label.h"

#include <QRegularExpression>
#include <optional>
#include <vector>

namespace lumio::check {
namespace {

// Enough of a paragraph's opening text to see whether a label starts it.
constexpr qsizetype kOpeningLength = 40;

struct Paragraph {
    int line = 0;
    QString opening;
};

// Collects the opening text of every paragraph that should carry a label.
class ParagraphCollector final : public MarkdownVisitor {
public:
    void enter(const MarkdownNode& node) override {
        if (node.kind == NodeKind::Paragraph && !insideExempt())
            current_ = Paragraph{node.line, {}};
        else if (current_ && node.leaf)
            addText(node);
        if (!node.leaf)
            open_.push_back(node.kind);
    }

    void exit(const MarkdownNode& node) override {
        if (!open_.empty())
            open_.pop_back();
        if (node.kind == NodeKind::Paragraph && current_) {
            paragraphs.push_back(*current_);
            current_.reset();
        }
    }

    std::vector<Paragraph> paragraphs;

private:
    bool insideExempt() const {
        for (const NodeKind kind : open_) {
            if (kind == NodeKind::Item || kind == NodeKind::FootnoteDefinition ||
                kind == NodeKind::TableCell)
                return true;
        }
        return false;
    }

    void addText(const MarkdownNode& node) {
        if (current_->opening.size() >= kOpeningLength)
            return;
        if (node.kind == NodeKind::Text || node.kind == NodeKind::Code)
            current_->opening += node.literal;
        else if (node.kind == NodeKind::SoftBreak || node.kind == NodeKind::LineBreak)
            current_->opening += QLatin1Char(' ');
    }

    std::vector<NodeKind> open_;
    std::optional<Paragraph> current_;
};

bool opensWithLabel(const QString& opening) {
    const QString text = opening.trimmed();
    const auto match = text::paragraphLabelPattern().match(text);
    return match.hasMatch() && match.capturedStart() == 0;
}

// The last label that starts on a line before `line`, as the search would find it.
QString labelBefore(const QString& markdown, int line) {
    QString label;
    int current = 1;
    qsizetype counted = 0;
    auto it = text::paragraphLabelPattern().globalMatch(markdown);
    while (it.hasNext()) {
        const auto match = it.next();
        current += static_cast<int>(
            QStringView(markdown).mid(counted, match.capturedStart() - counted).count(u'\n'));
        counted = match.capturedStart();
        if (current >= line)
            break;
        label = match.captured();
    }
    return label;
}

} // namespace

void checkParagraphLabels(const QString& path, const QString& markdown, Findings& findings) {
    ParagraphCollector collector;
    walkMarkdown(markdown, collector);
    for (const Paragraph& paragraph : collector.paragraphs) {
        if (opensWithLabel(paragraph.opening))
            continue;
        const QString before = labelBefore(markdown, paragraph.line);
        if (before.isEmpty())
            findings.warning(path, paragraph.line,
                             QStringLiteral("paragraph has no label and none comes before it: "
                                            "search can never report it"));
        else
            findings.warning(path, paragraph.line,
                             QStringLiteral("paragraph does not open with a label: search "
                                            "reports it under ") +
                                 before);
    }
}

} // namespace lumio::check
