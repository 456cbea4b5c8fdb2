#pragma once

#include <QString>
#include <vector>

namespace lumio {

// One link or image of a text, as the parser sees it.
struct MarkdownLink {
    QString destination;
    bool image = false;
    int line = 0; // 1-based source line
    bool operator==(const MarkdownLink&) const = default;
};

// Every link and image of `markdown`, in document order.
std::vector<MarkdownLink> collectLinks(const QString& markdown);

} // namespace lumio
