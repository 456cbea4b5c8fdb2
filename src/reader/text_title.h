#pragma once

#include <QString>
#include <QStringView>

namespace lumio {

// What a lesson or test text is called: the words of its first heading that is drawn
// (an ATX heading of level 2 to 6, or of level 1 where `levelOneShown`), formatting marks
// removed; empty when it has none.
QString textTitle(QStringView markdown, bool levelOneShown = true);

} // namespace lumio
