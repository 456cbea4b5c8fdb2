#pragma once

#include "markdown/document_builder.h"
#include "markdown/style_sheet.h"

#include <QString>

namespace lumio {

class AssetReader;

// A pane document made before its view needs it, a slice at a time, so that no slice holds
// the interface thread for long: the first step builds the document, each further step lays
// out the next stretch of it at the width the view will have. A view that is then given
// the same text, sheet, assets and width takes the document instead of building its own.
class PreparedDocument final {
public:
    // Characters laid out by one step: a couple of milliseconds of shaping.
    static constexpr int kSliceCharacters = 6000;

    // `markerRoom`: as for buildDocument, the view's left inset.
    PreparedDocument(QString renderedText, StyleSheet sheet, AssetReader* assets, double width,
                     double markerRoom);
    PreparedDocument(const PreparedDocument&) = delete;
    PreparedDocument& operator=(const PreparedDocument&) = delete;

    // Does the next slice of the work; false once nothing is left.
    bool step();
    bool isDone() const { return done_; }

    bool matches(const QString& renderedText, const StyleSheet& sheet, const AssetReader* assets,
                 double width, double markerRoom) const;
    // The document, built and laid out to its end (what steps were left are done now).
    BuiltDocument take();

private:
    QString text_;
    StyleSheet sheet_;
    AssetReader* assets_;
    double width_;
    double markerRoom_;
    BuiltDocument built_;
    int laidOutTo_ = 0; // character position the layout has reached
    bool done_ = false;
    bool taken_ = false;
};

} // namespace lumio
