#include "key_alternatives.h"

#include "test_questions.h"
#include "word_forms.h"

#include <QRegularExpression>

namespace lumio::check {
namespace {

enum class Kind {
    Spelling,   // both right, and they share a part to key
    BothRight,  // both right, nothing shared: the question must ask for one
    Confusable, // the other one is wrong
};

struct Pair {
    const char* one;
    const char* other;
    Kind kind;
    bool wholeWord; // else a part of a word: "colour" in "colourful"
};

// Read both ways.
constexpr Pair kPairs[] = {
    {"learnt", "learned", Kind::Spelling, true},
    {"spelt", "spelled", Kind::Spelling, true},
    {"dreamt", "dreamed", Kind::Spelling, true},
    {"burnt", "burned", Kind::Spelling, true},
    {"colour", "color", Kind::Spelling, false},
    {"favour", "favor", Kind::Spelling, false},
    {"neighbour", "neighbor", Kind::Spelling, false},
    {"honour", "honor", Kind::Spelling, false},
    {"flavour", "flavor", Kind::Spelling, false},
    {"harbour", "harbor", Kind::Spelling, false},
    {"behaviour", "behavior", Kind::Spelling, false},
    {"humour", "humor", Kind::Spelling, false},
    {"centre", "center", Kind::Spelling, false},
    {"theatre", "theater", Kind::Spelling, false},
    {"metre", "meter", Kind::Spelling, false},
    {"litre", "liter", Kind::Spelling, false},
    {"realis", "realiz", Kind::Spelling, false},
    {"organis", "organiz", Kind::Spelling, false},
    {"recognis", "recogniz", Kind::Spelling, false},
    {"apologis", "apologiz", Kind::Spelling, false},
    {"who", "that", Kind::BothRight, true},
    {"which", "that", Kind::BothRight, true},
    {"were", "are", Kind::Confusable, true},
    {"was", "is", Kind::Confusable, true},
};

// `key` with `from` replaced by `to`; empty when `key` does not hold `from`.
QString alternativeOf(const QString& key, const QString& from, const QString& to, bool wholeWord) {
    if (!wholeWord)
        return key.contains(from) ? QString(key).replace(from, to) : QString();
    const QRegularExpression word(QStringLiteral("(?<![\\p{L}\\p{N}'])") +
                                  QRegularExpression::escape(from) +
                                  QStringLiteral("(?![\\p{L}\\p{N}'])"));
    return key.contains(word) ? QString(key).replace(word, to) : QString();
}

// "The British English past of learn": the question asks for one of the two spellings.
bool namesTheSpelling(const QString& question) {
    return occursAsWords(question, QStringLiteral("british")) ||
           occursAsWords(question, QStringLiteral("american"));
}

QString faultOf(Kind kind, bool found, const QString& alternative, const QString& otherWord) {
    const QString shown = QLatin1Char('"') + alternative + QLatin1Char('"');
    switch (kind) {
    case Kind::Spelling:
        return found ? QStringLiteral("%1 (the other spelling) is logged, never counts; key the "
                                      "part both share")
                           .arg(shown)
                     : QStringLiteral("only one form is accepted: %1 (the other spelling) is "
                                      "never found; key the part both share and put the other "
                                      "under it")
                           .arg(shown);
    case Kind::BothRight:
        return (found ? QStringLiteral("%1 (right too) is logged, never counts")
                      : QStringLiteral("only one form is accepted: %1 (right too) is never "
                                       "found"))
                   .arg(shown) +
               QStringLiteral("; ask for one form in the question (\"not %1\")").arg(otherWord);
    case Kind::Confusable:
        return QStringLiteral("%1 (the wrong form) is logged, never counts; keep it out of the "
                              "test's texts")
            .arg(shown);
    }
    return {};
}

void checkEntry(const LessonAndTest& t, const KeyEntry& entry, const TestJudge& judge,
                Findings& findings) {
    const QString key = readableText(entry.answer);
    const auto asked = questionOf(t.questions, entry.number);
    const QString question = asked ? readableText(asked->text) : QString();
    for (const Pair& pair : kPairs) {
        for (const bool forward : {true, false}) {
            const QString from = QLatin1String(forward ? pair.one : pair.other);
            const QString to = QLatin1String(forward ? pair.other : pair.one);
            // A confusable word alone ("were") is in nearly every text; only a phrase
            // ("were boring") can be kept out of the findable text.
            if (pair.kind == Kind::Confusable && !key.contains(u' '))
                continue;
            const QString alternative = alternativeOf(key, from, to, pair.wholeWord);
            // A question that rules the other form out ("not that") has been answered.
            if (alternative.isEmpty() || judge.fills(alternative, entry.number) ||
                (pair.wholeWord && occursAsWords(question, QStringLiteral("not ") + to)) ||
                (pair.kind == Kind::Spelling && namesTheSpelling(question)))
                continue;
            const bool found = judge.findable(alternative);
            if (pair.kind == Kind::Confusable && !found)
                continue;
            findings.warning(
                t.answersPath, entry.line,
                QStringLiteral("key \"%1\" (slot %2): ").arg(entry.answer).arg(entry.number) +
                    faultOf(pair.kind, found, alternative, to));
        }
    }
}

} // namespace

void checkKeyAlternatives(const LessonAndTest& t, const std::vector<KeyEntry>& entries,
                          const TestJudge& judge, Findings& findings) {
    for (const KeyEntry& entry : entries)
        checkEntry(t, entry, judge, findings);
}

} // namespace lumio::check
