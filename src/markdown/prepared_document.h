#pragma once

#include "markdown/document_builder.h"
#include "markdown/style_sheet.h"

#include <QString>
#include <memory>

namespace lumio {

class AssetReader;

// A pane document made before its view needs it, a slice at a time, so that no slice holds
// the interface thread for long: the first steps parse the text and build the document a
// stretch at a time, each further step lays out the next stretch of it at the width the
// view will have. Qt's own lazy layout, whose steps double each time its timer fires, is
// held off meanwhile: only the slices lay the document out. A view that is then given
// the same text, sheet, assets and width takes the document instead of building its own.
class PreparedDocument final {
public:
    // Characters laid out by one step: a couple of milliseconds of shaping.
    static constexpr int kSliceCharacters = 6000;
    // Parser events built into the document by one step: about as long.
    static constexpr int kSliceEvents = 1500;

    // `markerRoom`: as for buildDocument, the view's left inset.
    PreparedDocument(QString renderedText, StyleSheet sheet, AssetReader* assets, double width,
                     double markerRoom);
    ~PreparedDocument();
    PreparedDocument(const PreparedDocument&) = delete;
    PreparedDocument& operator=(const PreparedDocument&) = delete;

    // Does the next slice of the work; false once nothing is left.
    bool step();
    bool isDone() const { return done_; }
    // The document as made so far; nullptr until it is built.
    const QTextDocument* document() const { return built_.document.get(); }

    bool matches(const QString& renderedText, const StyleSheet& sheet, const AssetReader* assets,
                 double width, double markerRoom) const;
    // The document, built and laid out to its end (what steps were left are done now).
    BuiltDocument take();

private:
    class LayoutTimerHold;

    QString text_;
    StyleSheet sheet_;
    AssetReader* assets_;
    double width_;
    double markerRoom_;
    std::unique_ptr<UnlaidDocumentBuild> build_;
    BuiltDocument built_;
    std::unique_ptr<LayoutTimerHold> hold_;
    bool walked_ = false; // the build has had the whole text
    int laidOutTo_ = 0;   // character position the layout has reached
    bool done_ = false;
    bool taken_ = false;
};

} // namespace lumio
