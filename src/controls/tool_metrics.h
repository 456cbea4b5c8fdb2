#pragma once

namespace lumio {

// The side of the icons of the screens' tool columns, which the column is as wide as; the
// layout logic sizes the panes beside it with it.
inline constexpr int kToolIconSize = 30;

} // namespace lumio
