#pragma once

#include <QList>
#include <functional>

class QWidget;

namespace lumio {

class TestState;
struct OutlinedButtonStyle;
struct TestButtonStyle;

// The outlined button look of a "TL" or "TR" button.
OutlinedButtonStyle outlinedStyle(const TestButtonStyle& style);

// The 40 controls of the test screen's middle column, top to bottom: search, back,
// "TR2" … "TR19", "TR1", "TL2" … "TL19", "TL1" (test 1 comes last in each group).
QList<QWidget*> makeTestControls(TestState& state, std::function<void()> onSearch,
                                 std::function<void()> onBack);

} // namespace lumio
