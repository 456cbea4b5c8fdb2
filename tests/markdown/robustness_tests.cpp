#include "doc_helpers.h"
#include "markdown/document_plain_text.h"
#include "markdown/markdown_links.h"
#include "suites.h"

#include <QElapsedTimer>
#include <QTest>

using namespace lumio;

namespace {

QString repeated(const QString& piece, int times) {
    QString out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

QString autocompletingTable() {
    const int columns = 1500; // a header of 3 KB
    QString text = repeated(QStringLiteral("|a"), columns) + QStringLiteral("|\n") +
                   repeated(QStringLiteral("|-"), columns) + QStringLiteral("|\n");
    for (int r = 0; r < 66; ++r)
        text += QStringLiteral("|x\n");
    return text;
}

} // namespace

class RobustnessTests final : public QObject {
    Q_OBJECT

private slots:
    void pathologicalInput_isBuiltAndLaidOutInBoundedTime_data();
    void pathologicalInput_isBuiltAndLaidOutInBoundedTime();
};

void RobustnessTests::pathologicalInput_isBuiltAndLaidOutInBoundedTime_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("shows"); // text that must survive
    QTest::newRow("50,000 nested quotes") << repeated(QStringLiteral(">"), 50000) + " end"
                                          << "end";
    QTest::newRow("50,000 nested list markers") << repeated(QStringLiteral("- "), 50000) + "end"
                                                << "end";
    QTest::newRow("65,000 nested emphasis markers")
        << repeated(QStringLiteral("*"), 65000) + "end" + repeated(QStringLiteral("*"), 65000)
        << "end";
    QTest::newRow("50,000 open brackets") << repeated(QStringLiteral("["), 50000) + "end"
                                          << "end";
    QTest::newRow("table header autocompleting to 100,000 cells") << autocompletingTable() << "x";
    QTest::newRow("one 200,000-character word") << repeated(QStringLiteral("w"), 200000) + " end"
                                                << "end";
    QTest::newRow("code block with one 2 MB line")
        << "```\n" + repeated(QStringLiteral("c"), 2 * 1024 * 1024) + "\n```\nend"
        << "end";
    QTest::newRow("invalid UTF-8")
        << QString::fromUtf8("\xff\xfe a\xc3( \xed\xa0\x80 end") << "end";
    QTest::newRow("NUL characters") << QString::fromUtf16(u"a\0b\0\0 end", 9) << "end";
    QTest::newRow("byte-order mark and CR line ends")
        << QString::fromUtf8("\xEF\xBB\xBF# T\r\rpara\rend\r") << "para end";
    QTest::newRow("many links and images")
        << repeated(QStringLiteral("[a](b) ![c](d#1x1) "), 20000) + "end"
        << "end";
}

void RobustnessTests::pathologicalInput_isBuiltAndLaidOutInBoundedTime() {
    QFETCH(QString, markdown);
    QFETCH(QString, shows);
    QElapsedTimer timer;
    timer.start();
    for (const StyleSheet& sheet :
         {StyleSheet::home(), StyleSheet::subject(22), StyleSheet::test()}) {
        BuiltDocument built = buildDocument(markdown, sheet, nullptr);
        built.document->setTextWidth(800);
        QVERIFY(built.document->size().height() > 0);
        QVERIFY2(documentPlainText(*built.document).contains(shows), qPrintable(shows));
    }
    collectLinks(markdown);
    // Timed for the log only: a row that hangs runs into the ctest entry's timeout.
    qInfo("%lld ms", static_cast<long long>(timer.elapsed()));
}

LUMIO_TEST_SUITE(RobustnessTests, runRobustnessTests)
#include "robustness_tests.moc"
