#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

namespace lumio {

// `text` with every literal, case-insensitive occurrence of `searchTerm` enclosed in
// backticks (turning it into a code span, which the style sheet draws as the highlight).
QString highlightText(const QString& text, const QString& searchTerm);

// The text a pane renders: highlighted, then, for subject panes, a line feed and a
// zero-width space appended so that every pane ends with an empty line.
QString renderedText(const QString& text, const QString& searchTerm, bool appendClosingLine);

// A link destination as handed to link handlers: characters that may not stand in a URI
// percent-encoded (space %20, backtick %60), existing %xx sequences kept, a lone % as %25.
QString encodeLinkTarget(const QString& destination);

// Where an image comes from: an asset path and, from a "#WxH" suffix, the box it is fitted into.
struct ImageTarget {
    QString path;
    std::optional<QSize> size;
    bool operator==(const ImageTarget&) const = default;
};

// The image target of a destination; none when the address is not a valid URI.
std::optional<ImageTarget> parseImageTarget(const QString& destination);

// The size a picture of `natural` size is drawn at: fitted into the target's box with its
// proportions kept, else its natural size (one pixel of the picture to one logical pixel).
QSizeF shownImageSize(QSizeF natural, const ImageTarget& target);

} // namespace lumio
