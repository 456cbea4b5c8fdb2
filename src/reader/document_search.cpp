#include "reader/document_search.h"

#include "text/char_classes.h"
#include "text/literal_pattern.h"
#include "text/paragraph_label.h"

#include <QSet>
#include <vector>

namespace lumio {
namespace {

QString spaceClassBody() {
    const QString& cls = text::patternSpaceClass();
    return cls.mid(1, cls.size() - 2);
}

// An address that runs up to a ")" without white space: the target of a Markdown link.
const QRegularExpression& linkAddressPattern() {
    static const QRegularExpression pattern = [] {
        QRegularExpression re(QStringLiteral("https?://[^") + spaceClassBody() +
                              QStringLiteral("\\)]*\\)"));
        re.optimize();
        return re;
    }();
    return pattern;
}

struct Label {
    qsizetype start;
    QStringView text;
};

std::vector<Label> labelsOf(const QString& s) {
    std::vector<Label> labels;
    auto it = text::paragraphLabelPattern().globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        labels.push_back(
            {m.capturedStart(), QStringView(s).mid(m.capturedStart(), m.capturedLength())});
    }
    return labels;
}

} // namespace

SearchPatterns::SearchPatterns(const QString& query, const QString& searchTerm)
    : query_(query)
    , queryPattern_(text::literalPattern(query))
    , termPattern_(text::literalPattern(searchTerm)) {}

QString withoutLinkAddresses(const QString& markdown) {
    auto it = linkAddressPattern().globalMatch(markdown);
    if (!it.hasNext())
        return markdown;
    QString out;
    out.reserve(markdown.size());
    qsizetype last = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(markdown).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
    }
    out += QStringView(markdown).mid(last);
    return out;
}

QStringList findInMarkdown(const QString& markdown, const SearchPatterns& patterns) {
    if (patterns.query().isEmpty())
        return {};
    const QString s = withoutLinkAddresses(markdown);
    auto hits = patterns.queryPattern().globalMatch(s);
    if (!hits.hasNext())
        return {};
    const std::vector<Label> labels = labelsOf(s);
    if (labels.empty())
        return {};

    QStringList entries;
    QSet<QString> seen;
    std::vector<bool> labelDone(labels.size(), false);
    // Hits come in ascending order, so the label they belong to only moves forward.
    std::size_t next = 0;
    while (hits.hasNext()) {
        const qsizetype at = hits.next().capturedStart();
        while (next < labels.size() && labels[next].start <= at)
            ++next;
        if (next == 0)
            continue;
        const std::size_t owner = next - 1;
        if (labelDone[owner])
            continue;
        labelDone[owner] = true;
        const QString entry = QLatin1Char(' ') +
                              text::markTerm(labels[owner].text.toString(), patterns.termPattern());
        if (seen.contains(entry))
            continue;
        seen.insert(entry);
        entries << entry;
    }
    return entries;
}

QStringList findInMarkdown(const QString& markdown, const QString& query,
                           const QString& searchTerm) {
    return findInMarkdown(markdown, SearchPatterns(query, searchTerm));
}

QString leftHitLine(const QStringList& entries) {
    return QStringLiteral("\u2199\uFE0FPph:") + entries.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString rightHitLine(const QStringList& entries) {
    return QStringLiteral("  \u2198\uFE0FPph:") + entries.join(QLatin1Char(',')) +
           QLatin1Char('\n');
}

QString SearchRun::outcome() const {
    return text::trimmed(resultText);
}

SearchRun performSearch(const QString& query, const QString& searchTerm, const QString* leftText,
                        const QString* rightText) {
    SearchRun run;
    const SearchPatterns patterns(query, searchTerm);
    if (leftText) {
        const QStringList entries = findInMarkdown(*leftText, patterns);
        if (!entries.isEmpty()) {
            run.foundLeft = true;
            run.resultText += leftHitLine(entries);
        }
    }
    if (rightText) {
        const QStringList entries = findInMarkdown(*rightText, patterns);
        if (!entries.isEmpty()) {
            run.foundRight = true;
            run.resultText += rightHitLine(entries);
        }
    }
    return run;
}

QString statisticsEntry(const QString& query, const QString& outcome) {
    return QStringLiteral("- ") + query + QStringLiteral(":\n  ") + outcome + QLatin1Char('\n');
}

} // namespace lumio
