#include "reader/document_search.h"
#include "test_main.h"

#include <QTest>

using namespace lumio;

class DocumentSearchTest final : public QObject {
    Q_OBJECT

private slots:
    void findInMarkdown_reportsLabels_data();
    void findInMarkdown_reportsLabels();
    void findInMarkdown_emptyQuery_findsNothing();
    void hitLines_haveTheirArrowsAndLineFeeds();
    void performSearch_buildsLinesOfSearchedTextsOnly_data();
    void performSearch_buildsLinesOfSearchedTextsOnly();
    void statisticsEntry_linesUpOutcomeUnderQuery();
};

void DocumentSearchTest::findInMarkdown_reportsLabels_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("other letter case") << "1} The Word stands here."
                                       << "word" << QStringList{" 1}"};
    QTest::newRow("case across Unicode") << "1} En été."
                                         << "ÉTÉ" << QStringList{" 1}"};
    QTest::newRow("metacharacters are literal") << "1} axb\n\n2} a.b"
                                                << "a.b" << QStringList{" 2}"};
    QTest::newRow("brackets and plus") << "1} c++ [x]"
                                       << "c++ [x]" << QStringList{" 1}"};
    QTest::newRow("link target is not searched") << "1} See [here](https://example.org/needle) now."
                                                 << "needle" << QStringList{};
    QTest::newRow("bare address is searched") << "1} See https://example.org/needle now."
                                              << "needle" << QStringList{" 1}"};
    QTest::newRow("address removal stops at white space") << "1} https://a.org/needle x)"
                                                          << "needle" << QStringList{" 1}"};
    QTest::newRow("address removal stops at non-breaking space")
        << "1} https://a.org/needle\u00A0x)"
        << "needle" << QStringList{" 1}"};
    QTest::newRow("address removal takes the closing parenthesis")
        << "1} (http://a.org/x)needle"
        << "needle" << QStringList{" 1}"};
    QTest::newRow("same label twice") << "3} cat and cat\n\n4} dog"
                                      << "cat" << QStringList{" 3}"};
    QTest::newRow("two paragraphs with equal labels") << "5} cat\n\n5} cat again"
                                                      << "cat" << QStringList{" 5}"};
    QTest::newRow("order of first hit, not numeric") << "1} dog\n\n2} cat\n\n3} dog\n\n4} cat"
                                                     << "cat" << QStringList{" 2}", " 4}"};
    QTest::newRow("first hits out of numeric order") << "9} x\n\n2} cat\n\n1} cat\n\n2} cat"
                                                     << "cat" << QStringList{" 2}", " 1}"};
    QTest::newRow("hit before the first label only") << "cat first\n\n1} dog"
                                                     << "cat" << QStringList{};
    QTest::newRow("hit before the first label and after") << "cat first\n\n1} cat"
                                                          << "cat" << QStringList{" 1}"};
    QTest::newRow("match starting at a label is marked") << "12} text\n\n13} more"
                                                         << "12" << QStringList{" `12`}"};
    QTest::newRow("match inside a label belongs to it") << "123} text"
                                                        << "23" << QStringList{" 1`23`}"};
    QTest::newRow("subscript label") << "4\u2082} water"
                                     << "water" << QStringList{" 4\u2082}"};
    QTest::newRow("label with several subscripts") << "3\u2081\u2082} water\n\n3\u2081} fire"
                                                   << "water" << QStringList{" 3\u2081\u2082}"};
    QTest::newRow("label after a letter") << "Ab7} water"
                                          << "water" << QStringList{" 7}"};
    QTest::newRow("no label without digits") << "}} water"
                                             << "water" << QStringList{};
    QTest::newRow("non-ASCII digits are no label") << "\u0663} water"
                                                   << "water" << QStringList{};
    QTest::newRow("spaces-only query") << "1} a  b\n\n2} ab"
                                       << "  " << QStringList{" 1}"};
    QTest::newRow("hit in a heading label") << "# 8} Title cat"
                                            << "cat" << QStringList{" 8}"};
    QTest::newRow("nothing found") << "1} dog"
                                   << "cat" << QStringList{};
}

void DocumentSearchTest::findInMarkdown_reportsLabels() {
    QFETCH(QString, markdown);
    QFETCH(QString, query);
    QFETCH(QStringList, entries);
    QCOMPARE(findInMarkdown(markdown, query, query), entries);
}

void DocumentSearchTest::findInMarkdown_emptyQuery_findsNothing() {
    QVERIFY(findInMarkdown(QStringLiteral("1} text"), QString(), QString()).isEmpty());
}

void DocumentSearchTest::hitLines_haveTheirArrowsAndLineFeeds() {
    const QStringList entries{" 1}", " 2}"};
    QCOMPARE(leftHitLine(entries), QStringLiteral("\u2199\uFE0FPph: 1}, 2}\n"));
    QCOMPARE(rightHitLine(entries), QStringLiteral("  \u2198\uFE0FPph: 1}, 2}\n"));
}

void DocumentSearchTest::performSearch_buildsLinesOfSearchedTextsOnly_data() {
    QTest::addColumn<bool>("searchLeft");
    QTest::addColumn<bool>("searchRight");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("foundLeft");
    QTest::addColumn<bool>("foundRight");

    const QString left = QStringLiteral("\u2199\uFE0FPph: 1}\n");
    const QString right = QStringLiteral("  \u2198\uFE0FPph: 7}\n");
    QTest::newRow("both") << true << true << left + right << true << true;
    QTest::newRow("left only") << true << false << left << true << false;
    QTest::newRow("right only") << false << true << right << false << true;
    QTest::newRow("none") << false << false << QString() << false << false;
}

void DocumentSearchTest::performSearch_buildsLinesOfSearchedTextsOnly() {
    QFETCH(bool, searchLeft);
    QFETCH(bool, searchRight);
    QFETCH(QString, result);
    QFETCH(bool, foundLeft);
    QFETCH(bool, foundRight);

    const QString leftText = QStringLiteral("1} the cat");
    const QString rightText = QStringLiteral("7} a cat");
    const SearchRun run =
        performSearch(QStringLiteral("cat"), QStringLiteral("cat"),
                      searchLeft ? &leftText : nullptr, searchRight ? &rightText : nullptr);
    QCOMPARE(run.resultText, result);
    QCOMPARE(run.foundLeft, foundLeft);
    QCOMPARE(run.foundRight, foundRight);
}

void DocumentSearchTest::statisticsEntry_linesUpOutcomeUnderQuery() {
    const QString leftText = QStringLiteral("1} the cat");
    const QString rightText = QStringLiteral("7} a cat");
    const SearchRun run =
        performSearch(QStringLiteral(" cat"), QStringLiteral(" cat"), &leftText, &rightText);
    QCOMPARE(statisticsEntry(QStringLiteral(" cat"), run.outcome()),
             QStringLiteral("-  cat:\n  \u2199\uFE0FPph: 1}\n  \u2198\uFE0FPph: 7}\n"));
    QCOMPARE(statisticsEntry(QStringLiteral("dog"), kNoHitOutcome),
             QStringLiteral("- dog:\n  \u274C\n"));
}

int runDocumentSearchTests(int argc, char** argv) {
    DocumentSearchTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "document_search_test.moc"
