#pragma once

#include <QColor>

// The palette colours (main shades) and theme colours the style sheets are made of.
namespace lumio::palette {

inline const QColor kRed = QColor::fromRgba(0xFFF44336);
inline const QColor kCyan = QColor::fromRgba(0xFF00BCD4);
inline const QColor kCyanAccent = QColor::fromRgba(0xFF18FFFF);
inline const QColor kAmberAccent = QColor::fromRgba(0xFFFFD740);
inline const QColor kGreen = QColor::fromRgba(0xFF4CAF50);
inline const QColor kGrey = QColor::fromRgba(0xFF9E9E9E);
inline const QColor kBlueGrey = QColor::fromRgba(0xFF607D8B);
inline const QColor kLightGreenAccent = QColor::fromRgba(0xFFB2FF59);
inline const QColor kBlack = QColor::fromRgba(0xFF000000);
inline const QColor kTransparent = QColor::fromRgba(0x00000000);
inline const QColor kLink = QColor::fromRgba(0xFF0254E2);
inline const QColor kBlue = QColor::fromRgba(0xFF2196F3);
inline const QColor kLightBlue100 = QColor::fromRgba(0xFFBBDEFB);

// The light theme: text, card, divider and primary colours.
inline const QColor kThemeText = QColor::fromRgba(0xDD000000);
inline const QColor kCard = QColor::fromRgba(0xFFFFFFFF);
inline const QColor kDivider = QColor::fromRgba(0x1F000000);
inline const QColor kPrimary = kBlue;

} // namespace lumio::palette
