#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QTextDocument;

namespace lumio {

// One link of a built document, where its text stands and where it leads.
struct DocumentLink {
    int first = 0;  // position of its first character
    int end = 0;    // one past its last character
    QString target; // the encoded target, exactly what a tap hands on
    QString text;   // what it reads, for screen readers; a picture by its alt text
    bool operator==(const DocumentLink&) const = default;
};

// Every link of `doc` in reading order, each once however many format runs it spans (an
// image inside a link is part of it). Reads only the character formats: no layout.
std::vector<DocumentLink> documentLinks(const QTextDocument& doc);

// The rectangles, in document coordinates, that `link` covers once laid out: one per line.
std::vector<QRectF> linkRects(const QTextDocument& doc, const DocumentLink& link);

// Where a view scrolled to `value` and `viewHeight` high scrolls to show the span from
// `top` to `bottom` (in the same coordinates as `value`) that the keyboard moved to: with
// `context` pixels of text kept beyond it on the side it came in by, as far as the view's
// height allows, and not at all when it already stands that far inside. A span taller than
// the view shows its top.
int scrollValueToShow(int value, int viewHeight, int top, int bottom, int context);

// Keyboard focus among the links of one document, as Tab and Shift+Tab move it. Before the
// first link or after the last one no link has focus, and the keyboard leaves the document.
class LinkFocus final {
public:
    // A new document: its links, none focused.
    void reset(std::vector<DocumentLink> links);
    // No link focused; the next Tab starts at the first link.
    void clear();
    // The keyboard arrives from after the document (Shift+Tab): the next move backwards
    // starts at the last link.
    void enterFromEnd();
    // To the next (or previous) link. False when the move runs past the last (or before the
    // first) link: then no link has focus and the keyboard should leave the document.
    bool move(bool forward);

    bool hasFocus() const { return index_ >= 0; }
    // The focused link; only while hasFocus().
    const DocumentLink& current() const { return links_[std::size_t(index_)]; }
    int currentIndex() const { return index_; }
    const std::vector<DocumentLink>& links() const { return links_; }

private:
    std::vector<DocumentLink> links_;
    int index_ = -1;
    bool fromEnd_ = false; // with no link focused: the keyboard stands after the last link
};

} // namespace lumio
