#include "pathological_texts.h"

namespace lumio::test {
namespace {

QByteArray repeated(const QByteArray& piece, qsizetype times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (qsizetype i = 0; i < times; ++i)
        out += piece;
    return out;
}

const QByteArray kLabelled = "1} lumen";

// A literal with every byte it holds, NUL bytes included.
template <qsizetype N> QByteArray bytesOf(const char (&literal)[N]) {
    return QByteArray(literal, N - 1);
}

QByteArray wideTable(int columns, int rows) {
    QByteArray text = "Before the table.\n\n";
    for (int c = 0; c < columns; ++c)
        text += "| h" + QByteArray::number(c) + ' ';
    text += "|\n" + repeated("|---", columns) + "|\n";
    for (int r = 0; r < rows; ++r) {
        text += "| " + kLabelled + ' ';
        for (int c = 1; c < columns; ++c)
            text += "| *c" + QByteArray::number(c) + "* ";
        text += "|\n";
    }
    return text + "\n2} After the table.\n";
}

// Every kind of malformed sequence: stray continuation bytes, bytes that never occur,
// overlong forms, encoded surrogates, code points past U+10FFFF and a cut-off sequence.
QByteArray invalidUtf8() {
    const QByteArray broken =
        "\x80 \xbf\xff\xfe \xc0\xaf \xe0\x80\xaf \xed\xa0\x80 \xf4\x90\x80\x80 "
        "\xc3( \xe2\x28\xa1 \xf0\x28\x8c\x28";
    QByteArray text;
    for (int i = 0; i < 2000; ++i)
        text += broken + " [\xff](\xfe.mp3) **\xc3** ";
    return kLabelled + ' ' + broken + "\n\n# \xff\xfe\n\n" + text + "\n\n2} end \xe2\x82";
}

QByteArray nulBytes() {
    QByteArray text = kLabelled + bytesOf("\0 a\0\0b\n\n");
    for (int i = 0; i < 2000; ++i)
        text += bytesOf("\0*\0*\0 [\0](a\0.mp3) `\0` \0");
    return text + bytesOf("\n\n2} \0lumen\0\n\0");
}

std::vector<PathologicalText> build() {
    std::vector<PathologicalText> texts;
    texts.push_back({"10,000 nested block quotes", repeated("> ", 10000) + kLabelled + "\n"});
    texts.push_back({"10,000 nested list items", repeated("- ", 10000) + kLabelled + "\n"});
    texts.push_back({"10,000 nested numbered items", repeated("1. ", 10000) + kLabelled + "\n"});
    texts.push_back({"10,000 quotes, each one line deeper", [] {
                         QByteArray text;
                         for (int i = 1; i <= 10000; ++i)
                             text += repeated(">", i % 100 + 1) + " q\n";
                         return text + kLabelled + "\n";
                     }()});
    texts.push_back({"100,000 emphasis markers in a run",
                     repeated("*", 50000) + kLabelled + repeated("*", 50000)});
    texts.push_back(
        {"100,000 unclosed emphasis openers", kLabelled + ' ' + repeated("*a _b ", 50000)});
    texts.push_back(
        {"100,000 alternating emphasis markers", kLabelled + ' ' + repeated("*a **b ", 33334)});
    // Long enough that laying it out at a new widget's default width, before the pane
    // has its own, would take minutes.
    texts.push_back({"4 MB text", longLesson(4 * 1024 * 1024)});
    texts.push_back({"table with 1,000 columns", wideTable(1000, 20)});
    texts.push_back({"invalid UTF-8", invalidUtf8()});
    texts.push_back({"NUL bytes", nulBytes()});
    return texts;
}

} // namespace

const std::vector<PathologicalText>& inputsOf(InputSet set) {
    if (set == InputSet::TwentyMegabytes) {
        static const std::vector<PathologicalText> huge{
            {"20 MB text", longLesson(20 * 1024 * 1024)}};
        return huge;
    }
    static const std::vector<PathologicalText> texts = build();
    return texts;
}

QByteArray withKeyLine(const QByteArray& bytes, const QByteArray& answer) {
    return bytes + "\n\n# 7} " + answer + "\n";
}

QByteArray longLesson(qsizetype bytes) {
    // The word looked for stands in the first and the last paragraph only, so a search
    // reads the whole text but reports two labels.
    QByteArray text = kLabelled + " opens the text.\n\n";
    const QByteArray words = " words that fill the lesson with plain running text for the "
                             "reader to scroll through, line after line after line.\n\n";
    int label = 2;
    for (; text.size() < bytes - 100; ++label)
        text += QByteArray::number(label) + '}' + words;
    return text + QByteArray::number(label) + "} The last paragraph holds lumen as well.\n";
}

QByteArray elapsedMessage(const QElapsedTimer& timer) {
    return "took " + QByteArray::number(timer.elapsed()) + " ms";
}

} // namespace lumio::test
