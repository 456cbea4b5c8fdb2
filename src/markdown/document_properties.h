#pragma once

#include <QTextFormat>

// Properties the builder leaves on the document for the view and the plain-text export.
namespace lumio::docprop {

// Block: markers painted before the block's first line (QStringList, outermost first),
// and the left edge of the item text each belongs to (QVariantList of double).
inline constexpr int kMarkers = QTextFormat::UserProperty + 1;
inline constexpr int kMarkerIndents = QTextFormat::UserProperty + 2;
// Block: pixel size of the marker font.
inline constexpr int kMarkerSize = QTextFormat::UserProperty + 3;

// Object character formats of the two drawn blocks.
inline constexpr int kRuleObject = QTextFormat::UserObject + 1;
inline constexpr int kCodeObject = QTextFormat::UserObject + 2;
// Code block: the code text (QString), the box colour (QColor), the inset (double), the
// number of lines (int).
inline constexpr int kCodeText = QTextFormat::UserProperty + 10;
inline constexpr int kBoxColor = QTextFormat::UserProperty + 11;
inline constexpr int kBoxInset = QTextFormat::UserProperty + 12;
inline constexpr int kCodeLines = QTextFormat::UserProperty + 13;
// Rule: thickness (double) and colour (kBoxColor).
inline constexpr int kRuleThickness = QTextFormat::UserProperty + 14;
// Object: the left and right space taken by the containers around it (double).
inline constexpr int kObjectIndent = QTextFormat::UserProperty + 15;
// Code block: the advance of its widest line (double).
inline constexpr int kCodeWidth = QTextFormat::UserProperty + 17;
// Image: the asset path, for the plain-text export.
inline constexpr int kImagePath = QTextFormat::UserProperty + 16;
// Image: its alternative text, what a screen reader reads for it.
inline constexpr int kImageAlt = QTextFormat::UserProperty + 18;

// Task boxes are markers with these texts.
inline constexpr char16_t kTaskOpen = u'\u2610';
inline constexpr char16_t kTaskDone = u'\u2611';

} // namespace lumio::docprop
