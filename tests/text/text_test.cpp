#include "test_main.h"
#include "text/char_classes.h"
#include "text/literal_pattern.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

using namespace lumio;

class TextTest final : public QObject {
    Q_OBJECT

private slots:
    void trimmed_usesTheUnicodeSetWithNel() {
        const QString text = QString::fromUtf8("\u0085\u00A0\uFEFF\u3000 a b\t\u2028\u205F");
        QCOMPARE(text::trimmed(text), QStringLiteral("a b"));
        QVERIFY(!text::isPatternSpace(0x85));
        QVERIFY(text::isPatternSpace(0xFEFF));
    }

    void markTerm_isLiteralCaseInsensitiveAndKeepsCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("marked");
        QTest::newRow("keeps case") << "Great green grass"
                                    << "Gr"
                                    << "`Gr`eat `gr`een `gr`ass";
        QTest::newRow("metacharacters") << "a+b a.b axb"
                                        << "a.b"
                                        << "a+b `a.b` axb";
        QTest::newRow("unicode case") << "l'été"
                                      << "ÉTÉ"
                                      << "l'`été`";
        QTest::newRow("no overlap") << "aaa"
                                    << "aa"
                                    << "`aa`a";
        QTest::newRow("empty term") << "text"
                                    << ""
                                    << "text";
        QTest::newRow("clip target") << "[x](a1.mp3)"
                                     << "mp3"
                                     << "[x](a1.`mp3`)";
    }
    void markTerm_isLiteralCaseInsensitiveAndKeepsCase() {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(QString, marked);
        QCOMPARE(text::markTerm(text, term), marked);
    }

    void literalPattern_compilesTheLongestTermOfAnyLetters_data() {
        QTest::addColumn<QString>("unit");
        QTest::newRow("ascii") << "a";
        QTest::newRow("metacharacter") << ".";
        QTest::newRow("three case forms: k") << "k";
        QTest::newRow("three case forms: sigma") << "σ";
        QTest::newRow("four case forms: iota") << "ι";
        QTest::newRow("astral letter with case") << "𐐨";
    }
    void literalPattern_compilesTheLongestTermOfAnyLetters() {
        QFETCH(QString, unit);
        QString term;
        while (term.size() + unit.size() <= text::kMaxTermLength)
            term += unit;
        const QRegularExpression pattern = text::literalPattern(term);
        QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));
        QVERIFY(pattern.match(QStringLiteral("x") + term.toUpper()).hasMatch());
    }
};

LUMIO_TEST_MAIN(QCoreApplication, TextTest)
#include "text_test.moc"
