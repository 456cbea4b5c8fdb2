#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace lumio {

// The patterns of one search, compiled once and used for every text the search reads.
class SearchPatterns final {
public:
    // `query` is what is looked for; occurrences of `searchTerm` are marked inside the
    // labels that are reported (both are usually the same submitted text).
    SearchPatterns(const QString& query, const QString& searchTerm);

    const QString& query() const { return query_; }
    const QRegularExpression& queryPattern() const { return queryPattern_; }
    const QRegularExpression& termPattern() const { return termPattern_; }

private:
    QString query_;
    QRegularExpression queryPattern_;
    QRegularExpression termPattern_;
};

// The text a search reads: `markdown` without the web addresses that end in ")" (the
// targets of Markdown links), so that a word inside an address is not found.
QString withoutLinkAddresses(const QString& markdown);

// The label entries of one text for one query: for each occurrence of the query (literal,
// any letter case) the paragraph label at or before it, as a space and the label with the
// search term marked in backticks; in order of first hit, without repeats. Empty when the
// query is empty or occurs nowhere after a label.
QStringList findInMarkdown(const QString& markdown, const SearchPatterns& patterns);
QStringList findInMarkdown(const QString& markdown, const QString& query,
                           const QString& searchTerm);

// The result line of the left text: "↙️Pph:" and the entries joined by ",", a line feed.
QString leftHitLine(const QStringList& entries);
// The result line of the right text: two spaces, "↘️Pph:" and the entries, a line feed.
QString rightHitLine(const QStringList& entries);

// What one search found in the texts it read.
struct SearchRun {
    QString resultText; // the hit lines, the left one first
    bool foundLeft = false;
    bool foundRight = false;

    bool found() const { return foundLeft || foundRight; }
    // The result text without white space at either end, as the panel and the log show it.
    QString outcome() const;
};

// Searches the given texts (nullptr: that pane is not searched) and builds the hit lines.
SearchRun performSearch(const QString& query, const QString& searchTerm, const QString* leftText,
                        const QString* rightText);

// What a search without hits logs as its outcome.
inline const QString kNoHitOutcome = QStringLiteral("\u274C");

// One statistics entry: "- ", the query as submitted, ":", a line feed, two spaces, the
// outcome, a line feed.
QString statisticsEntry(const QString& query, const QString& outcome);

} // namespace lumio
