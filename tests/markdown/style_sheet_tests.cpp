#include "doc_helpers.h"
#include "markdown/document_properties.h"
#include "suites.h"

#include <QTest>
#include <QTextFrame>
#include <QTextTable>

using namespace lumio;

namespace {

const QColor kThemeText = QColor::fromRgba(0xDD000000);
const QColor kNone; // invalid: no background brush

const char* kSample = "# H1 `c1`\n\n## H2 [l2](x)\n\n### H3\n\n#### H4\n\n##### H5\n\n###### H6\n\n"
                      "Para *emph* **strong** `span` ~~struck~~ [link](x).\n\n"
                      "| Head |\n|---|\n| Body |\n";

StyleSheet sheetNamed(const QString& name) {
    if (name == u"home")
        return StyleSheet::home();
    if (name == u"test")
        return StyleSheet::test();
    if (name == u"subject22")
        return StyleSheet::subject(22);
    return StyleSheet::subject(20);
}

} // namespace

class StyleSheetTests final : public QObject {
    Q_OBJECT

private slots:
    void element_takesItsSheetStyle_data();
    void element_takesItsSheetStyle();
    void sheets_compareByValue();
    void blockMetrics_followTheDefaults();
    void table_hasBordersInsetsCentredHeaderAndEqualColumns();
};

void StyleSheetTests::element_takesItsSheetStyle_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");

    const QColor red = QColor::fromRgba(0xFFF44336), cyan = QColor::fromRgba(0xFF00BCD4);
    const QColor cyanAccent = QColor::fromRgba(0xFF18FFFF), amber = QColor::fromRgba(0xFFFFD740);
    const QColor green = QColor::fromRgba(0xFF4CAF50), grey = QColor::fromRgba(0xFF9E9E9E);
    const QColor blueGrey = QColor::fromRgba(0xFF607D8B), lime = QColor::fromRgba(0xFFB2FF59);
    const QColor black(Qt::black), link = QColor::fromRgba(0xFF0254E2);
    const QColor transparent = QColor::fromRgba(0);

    QTest::newRow("subject h1") << "subject"
                                << "H1 " << red << cyanAccent << 28 << 700 << false;
    QTest::newRow("subject h2") << "subject"
                                << "H2 " << cyan << amber << 26 << 700 << false;
    QTest::newRow("subject h3") << "subject"
                                << "H3" << green << grey << 24 << 700 << false;
    QTest::newRow("subject h4") << "subject"
                                << "H4" << black << transparent << 22 << 400 << false;
    QTest::newRow("subject h5") << "subject"
                                << "H5" << kThemeText << kNone << 20 << 700 << true;
    QTest::newRow("subject h6") << "subject"
                                << "H6" << kThemeText << kNone << 24 << 400 << false;
    QTest::newRow("subject table head") << "subject"
                                        << "Head" << blueGrey << kNone << 20 << 700 << false;
    QTest::newRow("subject table body") << "subject"
                                        << "Body" << kThemeText << kNone << 20 << 400 << false;
    QTest::newRow("subject paragraph 20") << "subject"
                                          << "Para " << black << kNone << 20 << 400 << false;
    QTest::newRow("subject paragraph 22") << "subject22"
                                          << "Para " << black << kNone << 22 << 400 << false;
    QTest::newRow("subject code span") << "subject"
                                       << "span" << black << lime << 28 << 400 << true;
    QTest::newRow("subject strikethrough") << "subject"
                                           << "struck" << black << kNone << 26 << 400 << false;
    QTest::newRow("subject link keeps paragraph size")
        << "subject22"
        << "link" << link << kNone << 22 << 400 << false;
    QTest::newRow("subject emphasis") << "subject"
                                      << "emph" << black << kNone << 20 << 400 << true;
    QTest::newRow("subject strong") << "subject"
                                    << "strong" << black << kNone << 20 << 700 << false;
    // Inline styles lie over their surroundings.
    QTest::newRow("code in heading keeps its weight") << "subject"
                                                      << "c1" << black << lime << 28 << 700 << true;
    QTest::newRow("link in heading keeps size and weight")
        << "subject"
        << "l2" << link << amber << 26 << 700 << false;

    QTest::newRow("test h1 invisible") << "test"
                                       << "H1 " << transparent << kNone << 20 << 400 << false;
    QTest::newRow("test highlight in h1 visible") << "test"
                                                  << "c1" << black << lime << 18 << 400 << true;
    QTest::newRow("test h2 as subject") << "test"
                                        << "H2 " << cyan << amber << 26 << 700 << false;
    QTest::newRow("test h6") << "test"
                             << "H6" << kThemeText << kNone << 18 << 400 << false;
    QTest::newRow("test paragraph") << "test"
                                    << "Para " << kThemeText << kNone << 20 << 400 << false;
    QTest::newRow("test code") << "test"
                               << "span" << black << lime << 18 << 400 << true;
    QTest::newRow("test strikethrough") << "test"
                                        << "struck" << black << kNone << 26 << 400 << false;

    QTest::newRow("home paragraph") << "home"
                                    << "Para " << kThemeText << kNone << 26 << 400 << false;
    QTest::newRow("home h1") << "home"
                             << "H1 " << kThemeText << kNone << 24 << 400 << false;
    QTest::newRow("home h4") << "home"
                             << "H4" << kThemeText << kNone << 28 << 400 << false;
    QTest::newRow("home h6") << "home"
                             << "H6" << kThemeText << kNone << 28 << 400 << false;
    QTest::newRow("home table body") << "home"
                                     << "Body" << kThemeText << kNone << 26 << 400 << false;
    QTest::newRow("home code") << "home"
                               << "span" << kThemeText << QColor(Qt::white) << 22 << 400 << false;
    QTest::newRow("home link") << "home"
                               << "link" << QColor::fromRgba(0xFF2196F3) << kNone << 26 << 400
                               << false;
}

void StyleSheetTests::element_takesItsSheetStyle() {
    QFETCH(QString, sheet);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(QColor, background);
    QFETCH(int, size);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    const auto built = test::build(QString::fromUtf8(kSample), sheetNamed(sheet));
    const QTextCharFormat f = test::formatOf(*built.document, text);
    QCOMPARE(f.foreground().color(), color);
    if (background.isValid())
        QCOMPARE(f.background().color(), background);
    else
        QCOMPARE(f.background().style(), Qt::NoBrush);
    QCOMPARE(test::pixelSize(f), size);
    QCOMPARE(f.fontWeight(), weight);
    QCOMPARE(f.fontItalic(), italic);
}

void StyleSheetTests::sheets_compareByValue() {
    QCOMPARE(StyleSheet::subject(20), StyleSheet::subject(20));
    QVERIFY(StyleSheet::subject(20) != StyleSheet::subject(22));
    QVERIFY(StyleSheet::subject(20) != StyleSheet::test());
    QVERIFY(StyleSheet::home() != StyleSheet::test());
    // Struck-through text shows no line on the screens' sheets; the home text keeps it.
    const auto subject = test::build("~~s~~", StyleSheet::subject(20));
    QVERIFY(!test::formatOf(*subject.document, "s").fontStrikeOut());
    const auto home = test::build("~~s~~", StyleSheet::home());
    QVERIFY(test::formatOf(*home.document, "s").fontStrikeOut());
    QVERIFY(test::formatOf(*home.document, "s").fontFamilies().toStringList().isEmpty());
    const auto code = test::build("`m`", StyleSheet::home());
    QCOMPARE(test::formatOf(*code.document, "m").fontFamilies().toStringList(),
             QStringList{"monospace"});
}

void StyleSheetTests::blockMetrics_followTheDefaults() {
    const auto built = test::build("Para\n\n> Quoted\n\n- one\n  - two\n\n```\ncode\n```\n\n---\n");
    const QTextDocument& doc = *built.document;
    QCOMPARE(test::blockWith(doc, "Para").blockFormat().bottomMargin(), 8.0);
    QCOMPARE(test::blockWith(doc, "one").blockFormat().leftMargin(), 24.0);
    QCOMPARE(test::blockWith(doc, "two").blockFormat().leftMargin(), 48.0);

    QTextCursor inQuote(test::blockWith(doc, "Quoted"));
    const QTextFrameFormat quote = inQuote.currentFrame()->frameFormat();
    QVERIFY(inQuote.currentFrame() != doc.rootFrame());
    QCOMPARE(quote.background().color(), QColor::fromRgba(0xFFBBDEFB));
    QCOMPARE(quote.padding(), 8.0);

    QCOMPARE(built.codeBlocks.size(), size_t(1));
    const QTextCharFormat code = doc.findBlock(built.codeBlocks[0]).begin().fragment().charFormat();
    QCOMPARE(code.stringProperty(docprop::kCodeText), QStringLiteral("code"));
    QCOMPARE(code.colorProperty(docprop::kBoxColor), QColor(Qt::white));
    QCOMPARE(code.doubleProperty(docprop::kBoxInset), 8.0);

    const QTextBlock rule = doc.findBlock(built.codeBlocks[0]).next();
    QCOMPARE(rule.blockFormat().lineHeight(), 5.0);
    QCOMPARE(rule.begin().fragment().charFormat().colorProperty(docprop::kBoxColor),
             QColor::fromRgba(0x1F000000));
}

void StyleSheetTests::table_hasBordersInsetsCentredHeaderAndEqualColumns() {
    const auto built = test::build("| a | b | c |\n|---|---|--:|\n| 1 | 2 | 3 |\n");
    QTextCursor cell(test::blockWith(*built.document, "a"));
    QTextTable* table = cell.currentTable();
    QVERIFY(table);
    const QTextTableFormat f = table->format();
    // The rules are painted (table_grid_tests); a cell's text starts the padding plus half
    // a rule from its edge.
    QCOMPARE(f.border(), 0.0);
    const StyleSheet sheet = StyleSheet::subject(20);
    QCOMPARE(sheet.tableBorder, QColor::fromRgba(0x1F000000));
    QCOMPARE(f.cellPadding() + test::blockWith(*built.document, "a").blockFormat().leftMargin(),
             16.5);
    const auto widths = f.columnWidthConstraints();
    QCOMPARE(widths.size(), 3);
    QCOMPARE(widths[0], widths[2]);
    QCOMPARE(test::blockWith(*built.document, "a").blockFormat().alignment() &
                 Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    QCOMPARE(table->cellAt(1, 0).firstCursorPosition().block().blockFormat().alignment() &
                 Qt::AlignHorizontal_Mask,
             Qt::AlignLeft);
    QCOMPARE(table->cellAt(1, 2).firstCursorPosition().block().blockFormat().alignment() &
                 Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
}

LUMIO_TEST_SUITE(StyleSheetTests, runStyleSheetTests)
#include "style_sheet_tests.moc"
