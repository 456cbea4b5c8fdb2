#include "doc_helpers.h"
#include "markdown/document_plain_text.h"
#include "markdown/document_properties.h"
#include "markdown/selection_units.h"
#include "markdown/text_format.h"
#include "suites.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTest>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

using namespace lumio;

namespace {

QStringList markersOf(const QTextBlock& block) {
    return block.blockFormat().property(docprop::kMarkers).toStringList();
}

int frameDepth(const QTextBlock& block) {
    int depth = 0;
    for (QTextFrame* f = QTextCursor(block).currentFrame(); f && f->parentFrame();
         f = f->parentFrame())
        ++depth;
    return depth;
}

} // namespace

class BuilderTests final : public QObject {
    Q_OBJECT

private slots:
    void shownText_differsFromBrowserAsIntended_data();
    void shownText_differsFromBrowserAsIntended();
    void linkTarget_isEncodedDestination_data();
    void linkTarget_isEncodedDestination();
    void listItems_carryTheirMarkers();
    void numberedItems_lineUpWithBullets_data();
    void numberedItems_lineUpWithBullets();
    void footnotes_showNumberedMarks();
    void selectionUnit_isBlockItemOrCell();
    void clampToUnit_keepsSelectionInsideItsBlock();
    void deepNesting_staysAtLevel32WithoutLosingText();
    void hugeText_isShownUpToABlockBreakWithANote();
    void wideTable_isShownAsParagraphs();
    void tableCells_areCappedPerText();
};

void BuilderTests::shownText_differsFromBrowserAsIntended_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QStringList>("blocks");
    QTest::newRow("inline HTML shown as typed")
        << "a <b>bold</b> c" << QStringList{"a <b>bold</b> c"};
    QTest::newRow("top-level HTML block hidden")
        << "<div>\nhidden\n</div>\n\nshown" << QStringList{"shown"};
    QTest::newRow("HTML comment block hidden") << "<!-- note -->\n\nshown" << QStringList{"shown"};
    QTest::newRow("HTML block in a quote shown as text")
        << "> <div>x</div>" << QStringList{"<div>x</div>"};
    QTest::newRow("soft break is one space") << "one \n   two" << QStringList{"one two"};
    QTest::newRow("hard break drops leading spaces")
        << "one\\\n   two" << QStringList{"one\u2028two"};
    QTest::newRow("two-space hard break") << "one  \ntwo" << QStringList{"one\u2028two"};
    QTest::newRow("character references decoded")
        << "&amp; &#65; &copy;" << QStringList{"& A \u00a9"};
    QTest::newRow("backslash escapes") << "\\*not em\\*" << QStringList{"*not em*"};
    QTest::newRow("bare web address autolinked")
        << "see www.example.org now" << QStringList{"see www.example.org now"};
    QTest::newRow("empty item keeps its marker") << "-\n- b" << QStringList{"", "b"};
}

void BuilderTests::shownText_differsFromBrowserAsIntended() {
    QFETCH(QString, markdown);
    QFETCH(QStringList, blocks);
    const auto built = test::build(markdown);
    QCOMPARE(test::visibleBlocks(*built.document), blocks);
}

void BuilderTests::linkTarget_isEncodedDestination_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("href");
    QTest::newRow("space in angle brackets") << "[x](<a b.mp3>)"
                                             << "a%20b.mp3";
    QTest::newRow("character reference") << "[x](a&amp;b)"
                                         << "a&b";
    QTest::newRow("existing sequence") << "[x](a%20b)"
                                       << "a%20b";
    QTest::newRow("lone percent") << "[x](50%)"
                                  << "50%25";
    QTest::newRow("reference link") << "[x][r]\n\n[r]: subject4"
                                    << "subject4";
    QTest::newRow("angle autolink") << "<https://e.org/a>"
                                    << "https://e.org/a";
    QTest::newRow("bare address") << "go to https://e.org/p now"
                                  << "https://e.org/p";
    QTest::newRow("mail address") << "write to me@e.org"
                                  << "mailto:me@e.org";
}

void BuilderTests::linkTarget_isEncodedDestination() {
    QFETCH(QString, markdown);
    QFETCH(QString, href);
    const auto built = test::build(markdown);
    QString found;
    for (QTextBlock b = built.document->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                found = it.fragment().charFormat().anchorHref();
        }
    }
    QCOMPARE(found, href);
}

void BuilderTests::listItems_carryTheirMarkers() {
    const auto built = test::build("3. three\n4. four\n\n- [ ] open\n- [x] done\n\n- - nested\n");
    const QTextDocument& doc = *built.document;
    QCOMPARE(markersOf(test::blockWith(doc, "three")), QStringList{"3."});
    QCOMPARE(markersOf(test::blockWith(doc, "four")), QStringList{"4."});
    QCOMPARE(markersOf(test::blockWith(doc, "open")), QStringList{"\u2610"});
    QCOMPARE(markersOf(test::blockWith(doc, "done")), QStringList{"\u2611"});
    // Both markers of "- - nested" stand on its one line, the outer one further left.
    const QTextBlock nested = test::blockWith(doc, "nested");
    QCOMPARE(markersOf(nested), QStringList({"\u2022", "\u2022"}));
    const QVariantList indents = nested.blockFormat().property(docprop::kMarkerIndents).toList();
    QCOMPARE(indents.size(), 2);
    QVERIFY(indents[0].toDouble() < indents[1].toDouble());
    QCOMPARE(documentPlainText(doc).split(u'\n').first(), QStringLiteral("3. three"));
}

void BuilderTests::numberedItems_lineUpWithBullets_data() {
    QTest::addColumn<bool>("home");
    QTest::addColumn<double>("room"); // the pane's left inset
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("item"); // the item whose number is widest
    // Where its text begins when the number fits the bullets' indent; 0 where it does not.
    QTest::addColumn<double>("textAt");
    const QString bullets = QStringLiteral("- bullet\n\nText.\n\n");
    QString hundred = bullets;
    for (int i = 1; i <= 100; ++i)
        hundred += QStringLiteral("1. item %1\n").arg(i); // numbered by their order
    QTest::newRow("home, 1. to 3.") << true << 16.0 << bullets + "1. a\n2. b\n3. last\n"
                                    << "last" << 24.0;
    // The panel's inset of 8, then the list indent.
    QTest::newRow("home, in a quote") << true << 16.0 << bullets + "> 1. a\n> 2. last\n"
                                      << "last" << 32.0;
    QTest::newRow("home, nested 10.")
        << true << 16.0 << bullets + "- outer\n\n  10. a\n  11. last\n"
        << "last" << 48.0;
    QTest::newRow("home, 10.") << true << 16.0 << bullets + "9. a\n10. last\n"
                               << "last" << 0.0;
    QTest::newRow("home, 100.") << true << 16.0 << hundred << "item 100" << 0.0;
    QTest::newRow("subject, 1. to 3.") << false << 2.0 << bullets + "1. a\n2. b\n3. last\n"
                                       << "last" << 0.0;
    QTest::newRow("subject, 100.") << false << 2.0 << hundred << "item 100" << 0.0;
}

void BuilderTests::numberedItems_lineUpWithBullets() {
    QFETCH(bool, home);
    QFETCH(double, room);
    QFETCH(QString, markdown);
    QFETCH(QString, item);
    QFETCH(double, textAt);
    const StyleSheet sheet = home ? StyleSheet::home() : StyleSheet::subject(20);
    const BuiltDocument built = buildDocument(markdown, sheet, nullptr, 600, room);
    const QTextDocument& doc = *built.document;
    const auto textLeft = [&](const QTextBlock& block) {
        return doc.documentLayout()->blockBoundingRect(block).left() +
               block.layout()->lineAt(0).x();
    };
    const QTextBlock bullet = test::blockWith(doc, "bullet");
    const QTextBlock numbered = test::blockWith(doc, item);
    QCOMPARE(textLeft(bullet), sheet.listIndent);
    // The number stands 4 px before the item text...
    const QString number = markersOf(numbered).constLast();
    const QFontMetricsF metrics(styleFont(sheet.listMarker.over(sheet.base)));
    const double inkLeft = textLeft(numbered) - sheet.markerGap -
                           metrics.horizontalAdvance(number) + metrics.boundingRect(number).left();
    // ...and may reach into the inset, never beyond it.
    QVERIFY2(inkLeft >= -room,
             qPrintable(QStringLiteral("%1 starts at %2").arg(number).arg(inkLeft)));
    if (textAt > 0) {
        QCOMPARE(textLeft(numbered), textAt);
    } else {
        // Moved right only as far as the number needs.
        QVERIFY2(inkLeft < -room + 1,
                 qPrintable(QStringLiteral("%1 starts at %2").arg(number).arg(inkLeft)));
    }
}

void BuilderTests::footnotes_showNumberedMarks() {
    const auto built = test::build("Two[^b] refs[^a].\n\n[^a]: Alpha.\n[^b]: Beta.\n");
    const QTextDocument& doc = *built.document;
    const QTextCharFormat mark = test::formatOf(doc, "1");
    QCOMPARE(mark.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(test::blockWith(doc, "Two").text(), QStringLiteral("Two1 refs2."));
    // Definitions follow in the order of their first reference.
    QCOMPARE(markersOf(test::blockWith(doc, "Beta")), QStringList{"1."});
    QCOMPARE(markersOf(test::blockWith(doc, "Alpha")), QStringList{"2."});
}

void BuilderTests::selectionUnit_isBlockItemOrCell() {
    const auto built =
        test::build("Para one\n\n- item\n\n  more\n  - inner\n\n| a | b |\n|---|---|\n| c | d |\n");
    const QTextDocument& doc = *built.document;
    const QTextBlock para = test::blockWith(doc, "Para");
    const TextRange p = selectionUnit(built, para.position() + 2);
    QCOMPARE(p.first, para.position());
    QCOMPARE(p.last, para.position() + para.length() - 1);

    // A list item is one unit with everything nested in it.
    const QTextBlock item = test::blockWith(doc, "item");
    const QTextBlock inner = test::blockWith(doc, "inner");
    const TextRange i = selectionUnit(built, item.position());
    QCOMPARE(i.first, item.position());
    QCOMPARE(i.last, inner.position() + inner.length() - 1);
    QCOMPARE(selectionUnit(built, inner.position()).first, inner.position());

    const QTextBlock cell = test::blockWith(doc, "c");
    QVERIFY(QTextCursor(cell).currentTable());
    const TextRange c = selectionUnit(built, cell.position());
    QCOMPARE(c.first, cell.position());
    QCOMPARE(c.last, cell.position() + 1);
}

void BuilderTests::clampToUnit_keepsSelectionInsideItsBlock() {
    const auto built =
        test::build("First block\n\nSecond block\n\n| a | b |\n|---|---|\n| cc | dd |\n");
    const QTextDocument& doc = *built.document;
    const QTextBlock first = test::blockWith(doc, "First");
    const QTextBlock second = test::blockWith(doc, "Second");
    QCOMPARE(clampToUnit(built, first.position() + 3, second.position() + 4),
             first.position() + first.length() - 1);
    QCOMPARE(clampToUnit(built, second.position() + 3, first.position()), second.position());
    const QTextBlock cc = test::blockWith(doc, "cc");
    const QTextBlock dd = test::blockWith(doc, "dd");
    QCOMPARE(clampToUnit(built, cc.position(), dd.position() + 1), cc.position() + 2);
}

void BuilderTests::deepNesting_staysAtLevel32WithoutLosingText() {
    const auto quotes = test::build(QString(40, u'>') + QStringLiteral(" deep"));
    QCOMPARE(frameDepth(test::blockWith(*quotes.document, "deep")), kMaxNesting);

    QString list;
    for (int i = 0; i < 40; ++i)
        list += QString(i * 2, u' ') + QStringLiteral("- level") + QString::number(i) + u'\n';
    const auto lists = test::build(list);
    const double at32 = test::blockWith(*lists.document, "level31").blockFormat().leftMargin();
    QCOMPARE(test::blockWith(*lists.document, "level39").blockFormat().leftMargin(), at32);
    QVERIFY(test::blockWith(*lists.document, "level30").blockFormat().leftMargin() < at32);
    QCOMPARE(test::visibleBlocks(*lists.document).size(), 40);
}

void BuilderTests::wideTable_isShownAsParagraphs() {
    QString head = QStringLiteral("|"), rule = QStringLiteral("|"), row = QStringLiteral("|");
    for (int c = 0; c < kMaxTableColumns + 1; ++c) {
        head += QStringLiteral("h%1|").arg(c);
        rule += QStringLiteral("-|");
        row += c < 2 ? QStringLiteral("v%1|").arg(c) : QStringLiteral(" |");
    }
    const auto built = test::build(head + u'\n' + rule + u'\n' + row + u'\n');
    QVERIFY(!QTextCursor(test::blockWith(*built.document, "h0")).currentTable());
    const QStringList blocks = test::visibleBlocks(*built.document);
    QCOMPARE(blocks.size(), 2);
    QVERIFY(blocks[0].startsWith(QStringLiteral("h0 | h1 | h2")));
    QCOMPARE(blocks[1], QStringLiteral("v0 | v1"));
    QCOMPARE(test::formatOf(*built.document, "h0").fontWeight(), 700);
}

void BuilderTests::tableCells_areCappedPerText() {
    // Two tables of 6,000 cells: the first is laid out as a table, the second as paragraphs.
    QString table = QStringLiteral("| a | b | c |\n|---|---|---|\n");
    for (int r = 0; r < 1999; ++r)
        table += QStringLiteral("| x | y | z |\n");
    QString second = table;
    second.replace(u'a', QStringLiteral("second"));
    const auto built = test::build(table + QStringLiteral("\nbetween\n\n") + second);
    const QTextBlock firstHead = test::blockWith(*built.document, "a");
    QVERIFY(QTextCursor(firstHead).currentTable());
    QVERIFY(!QTextCursor(test::blockWith(*built.document, "second")).currentTable());
    QCOMPARE(test::blockWith(*built.document, "second").text(), QStringLiteral("second | b | c"));
}

void BuilderTests::hugeText_isShownUpToABlockBreakWithANote() {
    const QString lesson = QStringLiteral("1} A short lesson.\n");
    QCOMPARE(shownPart(lesson), lesson);
    // Past the limit the layout would stop making progress: the text is cut between blocks.
    QString huge;
    for (int i = 0; i < 300000; ++i)
        huge += QStringLiteral("%1} a\n\n").arg(i);
    const QString shown = shownPart(huge);
    QVERIFY(shown.size() < huge.size() / 2);
    QVERIFY(shown.count(u'\n') <= kShownRows + 4);
    // One long line is not cut: it wraps into rows, well within the limit.
    const QString longLine =
        QStringLiteral("```\n") + QString(2'000'000, u'x') + QStringLiteral("\n```\n");
    QCOMPARE(shownPart(longLine), longLine);
    QVERIFY(shown.endsWith(QStringLiteral("*The rest of this text is too long to show.*\n")));
    const QString kept = shown.left(shown.indexOf(QStringLiteral("\n\n*The rest")));
    QVERIFY(huge.startsWith(kept));
    QVERIFY(kept.endsWith(QStringLiteral("} a")));
}

LUMIO_TEST_SUITE(BuilderTests, runBuilderTests)
#include "builder_tests.moc"
