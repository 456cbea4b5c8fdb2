#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

namespace lumio {

// One text style; an unset property keeps the value of the text around it.
struct TextStyle {
    std::optional<QColor> color;
    std::optional<QColor> background; // behind the glyphs only
    std::optional<double> size;       // logical pixels
    std::optional<int> weight;        // 100..900
    std::optional<bool> italic;
    std::optional<QString> family;
    std::optional<bool> strikeOut;

    bool operator==(const TextStyle&) const = default;

    // This style laid over `below`: what this one sets wins, the rest comes from `below`.
    TextStyle over(const TextStyle& below) const;
};

// Everything a pane's look depends on, as a plain value: a style per element plus the
// block metrics. Two panes with equal sheets look the same.
struct StyleSheet {
    TextStyle base; // the text around every block
    std::array<TextStyle, 6> headings;
    TextStyle paragraph; // also list items, quotes and other running text
    TextStyle tableHead;
    TextStyle tableBody;
    TextStyle code; // code spans, code blocks and every search highlight
    TextStyle strikethrough;
    TextStyle link;
    TextStyle emphasis;
    TextStyle strong;
    TextStyle listMarker;    // bullets and numbers
    TextStyle imageFallback; // "Image not found: " text

    QColor quoteBackground;
    double quoteInset = 8;
    QColor codeBlockBackground;
    double codeBlockInset = 8;
    double listIndent = 24;
    double markerGap = 4; // between a bullet or number and the item text
    double blockSpacing = 8;
    QColor tableBorder;
    double tableBorderWidth = 1;
    double cellPaddingX = 16;
    double cellPaddingY = 8;
    QColor ruleColor;
    double ruleThickness = 5;
    QColor taskBoxColor;
    int contentInset = 16; // the default inset around the content

    bool operator==(const StyleSheet&) const = default;

    // The renderer's defaults derived from the application theme (home text).
    static StyleSheet home();
    // The subject panes' sheet at the screen's paragraph size (20 or 22).
    static StyleSheet subject(double fontSize);
    // The test screen's sheet.
    static StyleSheet test();
};

} // namespace lumio
