#include "test_main.h"
#include "text/paragraph_label.h"
#include "text/percent_encoding.h"

#include <QCoreApplication>
#include <QTest>

using namespace lumio;

class TextRulesTest final : public QObject {
    Q_OBJECT

private slots:
    void paragraphLabel_isDigitsSubscriptsAndABrace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("digits") << "12} text" << QStringList{"12}"};
        QTest::newRow("one subscript") << "4\u2081} text" << QStringList{"4\u2081}"};
        QTest::newRow("two subscripts") << "3\u2081\u2082} text" << QStringList{"3\u2081\u2082}"};
        QTest::newRow("every subscript digit")
            << "7\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089}"
            << QStringList{"7\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089}"};
        QTest::newRow("after a letter") << "Ab7} x" << QStringList{"7}"};
        QTest::newRow("left to right")
            << "1} a 2\u2081} b 30} c" << QStringList{"1}", "2\u2081}", "30}"};
        QTest::newRow("subscripts alone are no label") << "\u2081\u2082} x" << QStringList{};
        QTest::newRow("a subscript before the digits starts none")
            << "\u20813} x" << QStringList{"3}"};
        QTest::newRow("digits after a subscript start again") << "3\u20812} x" << QStringList{"2}"};
        QTest::newRow("no brace") << "12 text 4\u2081" << QStringList{};
        QTest::newRow("space before the brace") << "12 } x" << QStringList{};
        QTest::newRow("other digits are no label")
            << "\u0663} \uFF11} \u00B9} \u2460}" << QStringList{};
        QTest::newRow("superscripts are no subscripts") << "5\u00B2} x" << QStringList{};
    }

    void paragraphLabel_isDigitsSubscriptsAndABrace() {
        QFETCH(QString, text);
        QFETCH(QStringList, labels);
        QStringList found;
        auto it = text::paragraphLabelPattern().globalMatch(text);
        while (it.hasNext())
            found << it.next().captured();
        QCOMPARE(found, labels);
    }

    void percentEncoded_keepsLettersDigitsAndTheGivenBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("letters and digits") << "azAZ09" << QByteArray() << QByteArray("azAZ09");
        QTest::newRow("everything else")
            << "a b`%/" << QByteArray() << QByteArray("a%20b%60%25%2F");
        QTest::newRow("kept bytes") << "a b/c" << QByteArray("/") << QByteArray("a%20b/c");
        QTest::newRow("upper-case hex")
            << "\u00FC\u00F4" << QByteArray() << QByteArray("%C3%BC%C3%B4");
        QTest::newRow("three bytes") << "\u20AC" << QByteArray() << QByteArray("%E2%82%AC");
        QTest::newRow("surrogate pair")
            << "\U0001F600" << QByteArray() << QByteArray("%F0%9F%98%80");
        QTest::newRow("lone surrogate as a question mark")
            << QString(QChar(0xD800)) << QByteArray() << QByteArray("%3F");
        QTest::newRow("a kept byte never keeps a UTF-8 byte")
            << "\u00BC" << QByteArray("\xC2\xBC") << QByteArray("%C2%BC");
        QTest::newRow("control and delete") << "\t\u007F" << QByteArray() << QByteArray("%09%7F");
    }

    void percentEncoded_keepsLettersDigitsAndTheGivenBytes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, kept);
        QFETCH(QByteArray, encoded);
        QCOMPARE(text::percentEncoded(text, kept), encoded);
        QCOMPARE(QByteArray::fromPercentEncoding(encoded), text.toUtf8());
    }

    void uriComponent_keepsOnlyTheUnreservedMarks() {
        QCOMPARE(text::encodeUriComponent(u"a-_.!~*'()z"), QByteArray("a-_.!~*'()z"));
        QCOMPARE(text::encodeUriComponent(u"a b&c=d/e?f#g%h+i"),
                 QByteArray("a%20b%26c%3Dd%2Fe%3Ff%23g%25h%2Bi"));
    }
};

LUMIO_TEST_MAIN(QCoreApplication, TextRulesTest)
#include "text_rules_test.moc"
