#include "text/literal_pattern.h"

namespace lumio::text {

QRegularExpression literalPattern(const QString& term) {
    QRegularExpression re(QRegularExpression::escape(term),
                          QRegularExpression::CaseInsensitiveOption |
                              QRegularExpression::UseUnicodePropertiesOption);
    re.optimize();
    return re;
}

QString markTerm(const QString& text, const QRegularExpression& pattern) {
    if (text.isEmpty() || pattern.pattern().isEmpty())
        return text;
    QString out;
    qsizetype last = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedLength() == 0)
            continue;
        if (out.isEmpty())
            out.reserve(text.size() + 16);
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QLatin1Char('`');
        out += m.capturedView();
        out += QLatin1Char('`');
        last = m.capturedEnd();
    }
    if (last == 0)
        return text;
    out += QStringView(text).mid(last);
    return out;
}

QString markTerm(const QString& text, const QString& term) {
    if (text.isEmpty() || term.isEmpty())
        return text;
    return markTerm(text, literalPattern(term));
}

} // namespace lumio::text
