#include "testscreen/test_column.h"

#include "controls/icon_button.h"
#include "controls/outlined_button.h"
#include "shell/theme.h"
#include "testscreen/test_state.h"

namespace lumio {
namespace {

// The label size of the toolkit's outlined buttons.
constexpr int kLabelSize = 14;

// 2, 3, … 19, then 1.
QList<int> buttonOrder() {
    QList<int> order;
    for (int n = 2; n <= kTestCount; ++n)
        order.append(n);
    order.append(1);
    return order;
}

QWidget* iconControl(IconGlyph glyph, QColor color, const QString& name, const QString& text,
                     std::function<void()> action) {
    auto* button = new IconButton(glyph, color, kToolIconSize);
    button->describe(name, text);
    QObject::connect(button, &IconButton::clicked, button, [action = std::move(action)] {
        if (action)
            action();
    });
    return button;
}

QWidget* textControl(const QString& prefix, int n, const QString& description, const QString& shows,
                     const OutlinedButtonStyle& style, std::function<void()> action) {
    const QString label = prefix + QString::number(n);
    auto* button = new CustomOutlinedButton(std::move(action), style, label);
    button->setObjectName(label);
    // The label is a code; a screen reader says what the button shows.
    button->setAccessibleName(QStringLiteral("Test ") + QString::number(n) + shows);
    button->setToolTip(description + QLatin1Char(' ') + QString::number(n));
    button->setAccessibleDescription(QStringLiteral("Show ") + description.toLower() +
                                     QLatin1Char(' ') + QString::number(n));
    return button;
}

} // namespace

OutlinedButtonStyle outlinedStyle(const TestButtonStyle& style) {
    OutlinedButtonStyle out;
    out.outline = style.outline;
    out.outlineWidth = 1;
    out.padding = QMargins(style.padding, style.padding, style.padding, style.padding);
    out.minimumSize = style.minimumSize ? out.minimumSize : QSize(0, 0);
    out.font = theme::textFont(kLabelSize);
    return out;
}

QList<QWidget*> makeTestControls(TestState& state, std::function<void()> onSearch,
                                 std::function<void()> onBack) {
    QList<QWidget*> controls;
    controls << iconControl(IconGlyph::Search, kSearchIconColor, QStringLiteral("searchButton"),
                            QStringLiteral("Search"), std::move(onSearch));
    controls << iconControl(IconGlyph::Back, kBackIconColor, QStringLiteral("backButton"),
                            QStringLiteral("Back"), std::move(onBack));
    // Screen readers hear the whole of what a press does; the tooltips stay short.
    controls[0]->setAccessibleDescription(QStringLiteral("Search the test and answer texts"));
    controls[1]->setAccessibleDescription(
        QStringLiteral("Copy the test report to the clipboard and go back"));
    const OutlinedButtonStyle right = outlinedStyle(state.rightButtonStyle());
    for (const int n : buttonOrder()) {
        controls << textControl(QStringLiteral("TR"), n, QStringLiteral("Answer text"),
                                QStringLiteral(" answer sheet"), right,
                                [&state, n] { state.chooseAnswerText(n); });
    }
    const OutlinedButtonStyle left = outlinedStyle(state.leftButtonStyle());
    for (const int n : buttonOrder()) {
        controls << textControl(QStringLiteral("TL"), n, QStringLiteral("Test text"),
                                QStringLiteral(" questions"), left,
                                [&state, n] { state.chooseTestText(n); });
    }
    return controls;
}

} // namespace lumio
