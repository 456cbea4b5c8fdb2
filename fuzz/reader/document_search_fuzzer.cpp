#include "reader/document_search.h"
#include "reader/result_lines.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

// What every search must satisfy, whatever the text and query: each entry is a space and
// a label ending in "}" (once the marks are taken out), no entry repeats, and the panel
// can lay out any result text.
void check(const QString& markdown, const QString& query) {
    const QStringList entries = lumio::findInMarkdown(markdown, query, query);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        const QString label = QString(entry).remove(QLatin1Char('`'));
        if (label.size() < 3 || label[0] != QLatin1Char(' ') || !label.endsWith(QLatin1Char('}')))
            std::abort();
        if (entries.indexOf(entry) != i)
            std::abort();
    }
    const lumio::SearchRun run = lumio::performSearch(query, query, &markdown, &markdown);
    if (run.found() != !entries.isEmpty())
        std::abort();
    (void)lumio::resultLines(run.outcome());
    (void)lumio::resultLines(markdown);
}

} // namespace

// The first line is the query, the rest the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* chars = reinterpret_cast<const char*>(data);
    const QString input = QString::fromUtf8(chars, static_cast<qsizetype>(size));
    const qsizetype newline = input.indexOf(QLatin1Char('\n'));
    const QString query = newline < 0 ? input : input.left(newline);
    const QString markdown = newline < 0 ? QString() : input.mid(newline + 1);
    check(markdown, query);
    return 0;
}
