#include "answer_key_tests.h"

#include "testscreen/answer_key.h"

#include <QTest>

using namespace lumio;

namespace {

using Key = std::map<qint64, QString>;

QString u(char16_t c) {
    return QString(QChar(c));
}

} // namespace

void AnswerKeyTests::keyLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Key>("expected");
    const Key paris{{12, "Paris"}};
    QTest::newRow("plain line") << "# 12} Paris" << paris;
    QTest::newRow("indented and trailing spaces") << "   # 12} Paris   " << paris;
    QTest::newRow("two spaces after brace keep one") << "# 12}  Paris" << Key{{12, " Paris"}};
    QTest::newRow("tab after mark") << "#\t12} Paris" << paris;
    QTest::newRow("tab after brace") << "# 12}\tParis" << paris;
    QTest::newRow("no space after mark") << "#12} Paris" << Key{};
    QTest::newRow("no space after brace") << "# 12}Paris" << Key{};
    QTest::newRow("space before brace") << "# 12 } Paris" << Key{};
    QTest::newRow("two spaces after mark") << "#  12} Paris" << Key{};
    QTest::newRow("level-2 heading") << "## 3} Paris" << Key{};
    QTest::newRow("nothing after brace") << "# 4}" << Key{};
    QTest::newRow("only spaces after brace") << "# 4}    " << Key{};
    QTest::newRow("no digits") << "# } Paris" << Key{};
    QTest::newRow("non-ASCII digits") << "# \u0661\u0662} Paris" << Key{};
    QTest::newRow("last line wins") << "# 3} a\ntext\n# 3} b" << Key{{3, "b"}};
    QTest::newRow("zero and 101 are read") << "# 0} x\n# 101} y" << Key{{0, "x"}, {101, "y"}};
    QTest::newRow("leading zeros") << "# 007} x" << Key{{7, "x"}};
    QTest::newRow("twenty digits with leading zeros")
        << "# 0000000000000000000012} x" << Key{{12, "x"}};
    QTest::newRow("largest 64-bit number")
        << "# 9223372036854775807} x" << Key{{9223372036854775807LL, "x"}};
    QTest::newRow("too large for 64 bits is skipped, rest read")
        << "# 1} a\n# 10000000000000000000} big\n# 2} b\n# 9223372036854775808} big"
        << Key{{1, "a"}, {2, "b"}};
    QTest::newRow("too large does not undo an earlier line")
        << "# 5} a\n# 18446744073709551621} b" << Key{{5, "a"}};
    QTest::newRow("CRLF line ends") << "# 1} a\r\n# 2} b\r\n" << Key{{1, "a"}, {2, "b"}};
    QTest::newRow("CR inside a line") << "# 1} a\rb" << Key{};
    QTest::newRow("U+2028 inside a line") << "# 1} a" + u(0x2028) + "b" << Key{};
    QTest::newRow("U+2029 inside a line") << "# 1} a" + u(0x2029) + "b" << Key{};
    QTest::newRow("U+2028 does not split lines") << "# 1} a" + u(0x2028) + "# 2} b" << Key{};
    QTest::newRow("no-break space separators")
        << "#" + u(0x00A0) + "12}" + u(0x00A0) + "Paris" << paris;
    QTest::newRow("ideographic space separators")
        << "#" + u(0x3000) + "12}" + u(0x2003) + "Paris" << paris;
    QTest::newRow("BOM as a separator") << "#" + u(0xFEFF) + "12} Paris" << paris;
    QTest::newRow("U+0085 trims but does not separate")
        << u(0x0085) + "# 12}" + u(0x0085) + "Paris" + u(0x0085) << Key{};
    QTest::newRow("Unicode spaces around the line")
        << u(0xFEFF) + u(0x2000) + u(0x0085) + "# 12} Paris" + u(0x205F) + u(0x3000) + u(0x0085)
        << paris;
    QTest::newRow("extra Unicode space belongs to the answer")
        << "# 12} " + u(0x00A0) + "Paris" << Key{{12, u(0x00A0) + "Paris"}};
    QTest::newRow("answer keeps inner characters") << "# 9} a } # 3} b" << Key{{9, "a } # 3} b"}};
    QTest::newRow("other lines skipped")
        << "Some text\n## Title\n- list\n[a](a1.mp3)\n# 1} one\n\n# 2} two"
        << Key{{1, "one"}, {2, "two"}};
    QTest::newRow("empty text") << "" << Key{};
    QTest::newRow("emoji in the answer") << QString::fromUtf8("# 1} a \xF0\x9F\x98\x80")
                                         << Key{{1, QString::fromUtf8("a \xF0\x9F\x98\x80")}};
}

void AnswerKeyTests::keyLine() {
    QFETCH(QString, text);
    QFETCH(Key, expected);
    QCOMPARE(parseAnswerKey(text), expected);
}

void AnswerKeyTests::crlfText_givesSameSlotsAsLf() {
    const QString lf = "intro\n# 1} a\n# 2}  b\n# 40} c\n";
    QString crlf = lf;
    crlf.replace("\n", "\r\n");
    AnswerSlots a;
    AnswerSlots b;
    a.loadStrings(lf);
    b.loadStrings(crlf);
    QCOMPARE(a.all(), b.all());
    QCOMPARE(a.at(2), " b");
}

void AnswerKeyTests::loadStrings_fillsOneToHundredOnly() {
    QString text;
    for (int n = 0; n <= 101; ++n)
        text += QString("# %1} answer %1\n").arg(n);
    AnswerSlots answers;
    answers.loadStrings(text);
    QCOMPARE(answers.at(1), "answer 1");
    QCOMPARE(answers.at(100), "answer 100");
    QCOMPARE(answers.all().size(), std::size_t(100));
}

void AnswerKeyTests::loadStrings_fortyLines_leavesRestEmpty() {
    QString text;
    for (int n = 1; n <= 40; ++n)
        text += QString("# %1} a%1\n").arg(n);
    AnswerSlots answers;
    answers.loadStrings(text);
    QCOMPARE(answers.at(40), "a40");
    for (int n = 41; n <= 100; ++n)
        QVERIFY(answers.at(n).isEmpty());
}

void AnswerKeyTests::loadStrings_replacesEveryEarlierSlot() {
    AnswerSlots answers;
    answers.loadStrings("# 1} a\n# 2} b");
    answers.loadStrings("# 2} c\n# 3} d");
    QVERIFY(answers.at(1).isEmpty());
    QCOMPARE(answers.at(2), "c");
    QCOMPARE(answers.at(3), "d");
    answers.loadStrings("    Not preloaded: assets/md/Test7_R.md");
    for (const QString& s : answers.all())
        QVERIFY(s.isEmpty());
}

void AnswerKeyTests::loadStrings_hugeNumber_stillReadsTheNewKey() {
    AnswerSlots answers;
    answers.loadStrings("# 1} old");
    answers.loadStrings("# 2} new\n# 12345678901234567890} x\n# 0000000000000000000012} twelve");
    QVERIFY(answers.at(1).isEmpty());
    QCOMPARE(answers.at(2), "new");
    QCOMPARE(answers.at(12), "twelve");
}
