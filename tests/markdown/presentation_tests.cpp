#include "doc_helpers.h"
#include "markdown/markdown_links.h"
#include "markdown/presentation.h"
#include "suites.h"

#include <QTest>

using namespace lumio;

class PresentationTests final : public QObject {
    Q_OBJECT

private slots:
    void highlightText_marksLiteralMatches_data();
    void highlightText_marksLiteralMatches();
    void highlightedWords_showAsCodeSpansKeepingTheirCase();
    void renderedText_appendsClosingLineOnlyWhenAsked();
    void closingLine_afterFinalLineEnd_isParagraphOfItsOwn();
    void closingLine_withoutFinalLineEnd_joinsLastParagraph();
    void closingLine_afterHeading_isParagraphOfItsOwn();
    void encodeLinkTarget_percentEncodesWhatMayNotStandInUri_data();
    void encodeLinkTarget_percentEncodesWhatMayNotStandInUri();
    void parseImageTarget_splitsAtFirstHash_data();
    void parseImageTarget_splitsAtFirstHash();
    void collectLinks_reportsLinksAndImagesWithLines();
};

void PresentationTests::highlightText_marksLiteralMatches_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("expected");
    QTest::newRow("G-r example") << "Great green grass"
                                 << "gR"
                                 << "`Gr`eat `gr`een `gr`ass";
    QTest::newRow("empty term") << "a *b* c"
                                << ""
                                << "a *b* c";
    QTest::newRow("empty text") << ""
                                << "x"
                                << "";
    QTest::newRow("plus and dot literal") << "a+b. aab a+b"
                                          << "a+b."
                                          << "`a+b.` aab a+b";
    QTest::newRow("brackets literal") << "[x] x"
                                      << "[x]"
                                      << "`[x]` x";
    QTest::newRow("no overlaps") << "aaaa"
                                 << "aa"
                                 << "`aa``aa`";
    QTest::newRow("inside link target") << "[c](a1.mp3)"
                                        << "mp3"
                                        << "[c](a1.`mp3`)";
}

void PresentationTests::highlightText_marksLiteralMatches() {
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(QString, expected);
    QCOMPARE(highlightText(text, term), expected);
}

void PresentationTests::highlightedWords_showAsCodeSpansKeepingTheirCase() {
    const auto built = test::build(renderedText("Great green grass", "gr", true));
    for (const QString& word : {QStringLiteral("Gr"), QStringLiteral("gr")}) {
        const QTextCharFormat f = test::formatOf(*built.document, word);
        QCOMPARE(f.foreground().color(), QColor(Qt::black));
        QCOMPARE(f.background().color(), QColor::fromRgba(0xFFB2FF59));
        QCOMPARE(test::pixelSize(f), 28);
        QVERIFY(f.fontItalic());
    }
    QCOMPARE(test::visibleBlocks(*built.document).first(),
             QStringLiteral("Great green grass \u200B"));
    QCOMPARE(test::formatOf(*built.document, "eat ").background().style(), Qt::NoBrush);
}

void PresentationTests::renderedText_appendsClosingLineOnlyWhenAsked() {
    QCOMPARE(renderedText("a\n", {}, true), QStringLiteral("a\n\n\u200B"));
    QCOMPARE(renderedText("a\n", {}, false), QStringLiteral("a\n"));
    QCOMPARE(renderedText("x a", "A", false), QStringLiteral("x `a`"));
}

void PresentationTests::closingLine_afterFinalLineEnd_isParagraphOfItsOwn() {
    const auto built = test::build(renderedText("First.\n", {}, true));
    QCOMPARE(test::visibleBlocks(*built.document),
             QStringList({QStringLiteral("First."), QStringLiteral("\u200B")}));
    // The invisible paragraph takes the paragraph's height.
    const QTextBlock last = test::blockWith(*built.document, QStringLiteral("\u200B"));
    QCOMPARE(test::pixelSize(last.begin().fragment().charFormat()), 20);
}

void PresentationTests::closingLine_withoutFinalLineEnd_joinsLastParagraph() {
    const auto built = test::build(renderedText("First.", {}, true));
    QCOMPARE(test::visibleBlocks(*built.document), QStringList{QStringLiteral("First. \u200B")});
}

void PresentationTests::closingLine_afterHeading_isParagraphOfItsOwn() {
    const auto built = test::build(renderedText("# Head", {}, true));
    QCOMPARE(test::visibleBlocks(*built.document),
             QStringList({QStringLiteral("Head"), QStringLiteral("\u200B")}));
}

void PresentationTests::encodeLinkTarget_percentEncodesWhatMayNotStandInUri_data() {
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("expected");
    QTest::newRow("space") << "a b"
                           << "a%20b";
    QTest::newRow("backtick") << "a1.`mp3`"
                              << "a1.%60mp3%60";
    QTest::newRow("sequence kept") << "a%20b%7e"
                                   << "a%20b%7e";
    QTest::newRow("lone percent") << "100%"
                                  << "100%25";
    QTest::newRow("percent without hex") << "%zz%2"
                                         << "%25zz%252";
    QTest::newRow("non-ASCII as UTF-8") << "caf\u00e9"
                                        << "caf%C3%A9";
    QTest::newRow("outside the BMP") << "\U0001F600"
                                     << "%F0%9F%98%80";
    QTest::newRow("reserved kept") << "https://x.org/p?q=1&r=[2]#f"
                                   << "https://x.org/p?q=1&r=[2]#f";
    QTest::newRow("quotes and braces") << "a\"{|}<>\\^"
                                       << "a%22%7B%7C%7D%3C%3E%5C%5E";
}

void PresentationTests::encodeLinkTarget_percentEncodesWhatMayNotStandInUri() {
    QFETCH(QString, destination);
    QFETCH(QString, expected);
    QCOMPARE(encodeLinkTarget(destination), expected);
}

void PresentationTests::parseImageTarget_splitsAtFirstHash_data() {
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size"); // invalid: natural size
    QTest::newRow("asset with size")
        << "assets/div/a.png#300x200" << true << "assets/div/a.png" << QSize(300, 200);
    QTest::newRow("asset without size")
        << "assets/div/a.png" << true << "assets/div/a.png" << QSize();
    QTest::newRow("web address: its path")
        << "https://e.org/img/a.png#10x5" << true << "/img/a.png" << QSize(10, 5);
    QTest::newRow("upper-case X") << "a.png#300X200" << true << "a.png" << QSize();
    QTest::newRow("one number") << "a.png#300" << true << "a.png" << QSize();
    QTest::newRow("second hash") << "a.png#3x2#1x1" << true << "a.png" << QSize();
    QTest::newRow("words") << "a.png#big" << true << "a.png" << QSize();
    QTest::newRow("space decoded") << "assets/my pic.png" << true << "assets/my pic.png" << QSize();
    QTest::newRow("not a URI") << "http://[nope/a.png" << false << "" << QSize();
}

void PresentationTests::parseImageTarget_splitsAtFirstHash() {
    QFETCH(QString, destination);
    QFETCH(bool, valid);
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const auto target = parseImageTarget(destination);
    QCOMPARE(target.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(target->path, path);
    QCOMPARE(target->size.has_value(), size.isValid());
    if (size.isValid())
        QCOMPARE(*target->size, size);
}

void PresentationTests::collectLinks_reportsLinksAndImagesWithLines() {
    const QString text = QStringLiteral("# T\n\nA [one](a1.mp3) and\nthen ![pic](assets/p.png#2x3) "
                                        "<https://x.org>\n\n| h |\n|---|\n| [c](subject2) |\n");
    const std::vector<MarkdownLink> links = collectLinks(text);
    const std::vector<MarkdownLink> expected{{"a1.mp3", false, 3},
                                             {"assets/p.png#2x3", true, 4},
                                             {"https://x.org", false, 4},
                                             {"subject2", false, 8}};
    QCOMPARE(links.size(), expected.size());
    for (size_t i = 0; i < links.size(); ++i) {
        QCOMPARE(links[i].destination, expected[i].destination);
        QCOMPARE(links[i].image, expected[i].image);
        QCOMPARE(links[i].line, expected[i].line);
    }
}

LUMIO_TEST_SUITE(PresentationTests, runPresentationTests)
#include "presentation_tests.moc"
