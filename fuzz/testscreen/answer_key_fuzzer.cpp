#include "testscreen/answer_key.h"
#include "text/char_classes.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// What every key must satisfy, whatever the text: answers are non-empty, hold no line
// break and end in a character that trimming keeps; slots mirror entries 1 to 100.
void check(const QString& text) {
    const std::map<qint64, QString> key = lumio::parseAnswerKey(text);
    for (const auto& [number, answer] : key) {
        if (number < 0 || answer.isEmpty())
            std::abort();
        for (const QChar c : answer) {
            if (isLineBreak(c))
                std::abort();
        }
        if (lumio::text::isTrimSpace(answer.back().unicode()))
            std::abort();
    }
    lumio::AnswerSlots answers;
    answers.loadStrings(text);
    for (int n = 1; n <= lumio::AnswerSlots::kCount; ++n) {
        const auto entry = key.find(n);
        if (answers.at(n) != (entry == key.end() ? QString() : entry->second))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* chars = reinterpret_cast<const char*>(data);
    check(QString::fromUtf8(chars, static_cast<qsizetype>(size)));
    return 0;
}
