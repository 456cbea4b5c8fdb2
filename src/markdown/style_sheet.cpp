#include "markdown/style_sheet.h"

#include "markdown/palette.h"
#include "shell/theme.h"

namespace lumio {

namespace {

template <typename T>
std::optional<T> pick(const std::optional<T>& top, const std::optional<T>& below) {
    return top ? top : below;
}

TextStyle style(std::optional<QColor> color, std::optional<QColor> background,
                std::optional<double> size, std::optional<int> weight = {},
                std::optional<bool> italic = {}) {
    TextStyle s;
    s.color = color;
    s.background = background;
    s.size = size;
    s.weight = weight;
    s.italic = italic;
    return s;
}

constexpr int kNormal = 400;
constexpr int kMedium = 500;
constexpr int kBold = 700;

} // namespace

TextStyle TextStyle::over(const TextStyle& below) const {
    TextStyle s;
    s.color = pick(color, below.color);
    s.background = pick(background, below.background);
    s.size = pick(size, below.size);
    s.weight = pick(weight, below.weight);
    s.italic = pick(italic, below.italic);
    s.family = pick(family, below.family);
    s.strikeOut = pick(strikeOut, below.strikeOut);
    return s;
}

StyleSheet StyleSheet::home() {
    using namespace palette;
    StyleSheet s;
    const TextStyle body = style(kThemeText, {}, theme::kBodyMedium, kNormal, false);
    s.base = body;
    s.paragraph = body;
    // Levels 1 to 3 take the toolkit's headline-small, title-large and title-medium styles;
    // 4 to 6 the theme's bodyLarge.
    s.headings = {
        style(kThemeText, {}, 24, kNormal),       style(kThemeText, {}, 22, kNormal),
        style(kThemeText, {}, 16, kMedium),       style(kThemeText, {}, theme::kBodyLarge),
        style(kThemeText, {}, theme::kBodyLarge), style(kThemeText, {}, theme::kBodyLarge)};
    s.tableHead = style({}, {}, {}, kBold);
    s.tableBody = body;
    s.code = style({}, kCard, theme::kBodyMedium * 0.85);
    s.code.family = QStringLiteral("monospace");
    s.strikethrough.strikeOut = true;
    s.link = style(kBlue, {}, {});
    s.emphasis.italic = true;
    s.strong.weight = kBold;
    s.listMarker = style({}, {}, theme::kBodyMedium);
    s.imageFallback = style(kRed, {}, {});
    s.quoteBackground = kLightBlue100;
    s.codeBlockBackground = kCard;
    s.tableBorder = kDivider;
    s.ruleColor = kDivider;
    s.taskBoxColor = kPrimary;
    return s;
}

StyleSheet StyleSheet::subject(double fontSize) {
    using namespace palette;
    StyleSheet s = home();
    s.headings = {style(kRed, kCyanAccent, 28, kBold), style(kCyan, kAmberAccent, 26, kBold),
                  style(kGreen, kGrey, 24, kBold),     style(kBlack, kTransparent, 22),
                  style({}, {}, 20, kBold, true),      style({}, {}, 24)};
    s.tableHead = style(kBlueGrey, {}, 20, kBold);
    s.tableBody = style({}, {}, 20);
    s.paragraph = style(kBlack, {}, fontSize);
    s.code = style(kBlack, kLightGreenAccent, 28, {}, true);
    s.strikethrough = style(kBlack, {}, 26);
    s.strikethrough.strikeOut = false;
    s.link = style(kLink, {}, {});
    return s;
}

StyleSheet StyleSheet::test() {
    using namespace palette;
    StyleSheet s = subject(20);
    s.headings[0] = style(kTransparent, {}, 20);
    s.headings[5] = style({}, {}, 18);
    s.paragraph = style(kThemeText, {}, 20);
    s.code = style(kBlack, kLightGreenAccent, 18, {}, true);
    return s;
}

} // namespace lumio
