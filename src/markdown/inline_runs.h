#pragma once

#include "markdown/style_sheet.h"

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <vector>

namespace lumio {

// One run: text in a format from the table, or one object character with its own format.
struct Run {
    QString text;
    int format = -1; // into the format table; -1: `object` holds the format
    QTextCharFormat object;
};

// The inline content of one block, gathered as runs of equal format so that each run is
// inserted with one call; formats are made once per distinct style.
class InlineRuns final {
public:
    // Starts a block whose text is drawn in `root`.
    void begin(const TextStyle& root);
    // Inline styles are laid over the style around them; a link also carries its target.
    void push(const TextStyle& style, const QString& href = {});
    void pop();
    // Pushes a superscript variant of the current format.
    void pushSuperscript();
    const TextStyle& current() const { return stack_.back().style; }
    QTextCharFormat currentFormat() const { return formats_[stack_.back().format]; }
    QTextCharFormat rootFormat() const { return formats_[stack_.front().format]; }

    // Text in the current format; after a line end, leading spaces are dropped.
    void appendText(QStringView text, bool dropLeadingSpaces = true);
    void appendFormatted(const QString& text, const QTextCharFormat& format);
    void appendObject(const QTextCharFormat& format);
    // A soft or hard line end: the spaces before it are dropped.
    void lineEnd(QChar separator);
    bool isEmpty() const { return runs_.empty(); }

    // Inserts the runs at `cursor` and clears them.
    void insert(QTextCursor& cursor);
    // The plain text of the runs (table rows shown as paragraphs).
    QString plainText() const;
    void clear() { runs_.clear(); }
    std::vector<Run> take();
    void put(std::vector<Run> runs);

private:
    int formatFor(const TextStyle& style, const QString& href, bool superscript);

    struct Entry {
        TextStyle style;
        QString href;
        int format = 0;
        bool superscript = false;
    };
    struct Key {
        TextStyle style;
        QString href;
        bool superscript = false;
        bool operator==(const Key&) const = default;
    };
    std::vector<Entry> stack_;
    std::vector<Key> keys_;
    std::vector<QTextCharFormat> formats_;
    std::vector<Run> runs_;
    bool dropSpaces_ = true;
};

} // namespace lumio
