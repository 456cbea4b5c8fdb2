#pragma once

#include "markdown/style_sheet.h"

#include <QString>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace lumio {

class AssetReader;

// A stretch of the document [first, last] (character positions, inclusive).
struct TextRange {
    int first = 0;
    int last = 0;
    bool contains(int pos) const { return pos >= first && pos <= last; }
};

// A built pane document, with what the view needs beside it.
struct BuiltDocument {
    std::unique_ptr<QTextDocument> document;
    std::vector<TextRange> items;  // every list item and footnote, including its nested blocks
    std::vector<int> codeBlocks;   // position of each code box's object character
    std::vector<int> markerBlocks; // position of each block that carries list markers
};

// Limits that keep any input cheap to lay out.
inline constexpr int kMaxNesting = 32;
inline constexpr int kMaxTableColumns = 64;
inline constexpr int kMaxTableCells = 10000;

// Builds the document that shows `markdown` in `sheet`, laid out once at `width` when it is
// positive. Images are read from `assets`; without one, an image shows its alternative text.
// List numbers may reach `markerRoom` (the pane's left inset) left of the text, never further.
// Qt's text layout cannot lay out a document taller than about 8.4 million pixels, which a
// few megabytes of short paragraphs reach in a narrow pane. A text is shown up to a break
// between blocks near this many rows (line ends, and long lines counted by their length),
// and a line says the rest is left out; a lesson has a few hundred. Searches still read the
// whole text.
inline constexpr qsizetype kShownRows = 200'000;
QString shownPart(const QString& markdown);

BuiltDocument buildDocument(const QString& markdown, const StyleSheet& sheet, AssetReader* assets,
                            double width = -1, double markerRoom = 0);
// The same document with nothing laid out: setting its text width starts Qt's lazy layout,
// which lays out only as far as it is asked (a block's bounding rectangle, a paint) and the
// rest when its size is read. PreparedDocument lays one out a slice at a time.
BuiltDocument buildUnlaidDocument(const QString& markdown, const StyleSheet& sheet,
                                  AssetReader* assets, double markerRoom = 0);

// buildUnlaidDocument a stretch at a time, so that no turn of the event loop builds a long
// text whole: the text is parsed when the build is made, and each step adds what up to
// `events` more of the parser's events (Markdown nodes entered or left) make.
class UnlaidDocumentBuild final {
public:
    UnlaidDocumentBuild(const QString& markdown, StyleSheet sheet, AssetReader* assets,
                        double markerRoom = 0);
    ~UnlaidDocumentBuild();
    UnlaidDocumentBuild(const UnlaidDocumentBuild&) = delete;
    UnlaidDocumentBuild& operator=(const UnlaidDocumentBuild&) = delete;

    // False once the whole text is in.
    bool step(int events);
    // The document; what steps were left are done now.
    BuiltDocument finish();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace lumio
