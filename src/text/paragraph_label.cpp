#include "text/paragraph_label.h"

#include "text/char_classes.h"

namespace lumio::text {

const QRegularExpression& paragraphLabelPattern() {
    static const QRegularExpression pattern = [] {
        QRegularExpression re(kDigitClass + QStringLiteral("+[\\x{2080}-\\x{2089}]*\\}"));
        re.optimize();
        return re;
    }();
    return pattern;
}

} // namespace lumio::text
