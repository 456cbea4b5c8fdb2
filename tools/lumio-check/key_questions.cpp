#include "key_questions.h"

#include "diagnostic.h"
#include "number_words.h"
#include "test_questions.h"
#include "word_forms.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace lumio::check {
namespace {

QString fileName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

const QRegularExpression& hintPattern() {
    static const QRegularExpression hint(
        QStringLiteral("(?<![\\p{L}_])(\\p{L}+)(_+)(?![\\p{L}_])"));
    return hint;
}

// "Write the number as a word", "in words", "spell it", or a letter hint of the number
// ("O__ a__" for "one all").
bool asksForWords(const QString& question, const QString& numberWords) {
    static const QRegularExpression words(
        QStringLiteral("\\b(in|as)\\s+(an?\\s+)?(words?|letters)\\b|\\bspell"));
    if (question.contains(words))
        return true;
    for (auto it = hintPattern().globalMatch(question); it.hasNext();)
        if (numberWords.startsWith(it.next().captured(1), Qt::CaseInsensitive))
            return true;
    return false;
}

void checkNumberInWords(const LessonAndTest& t, const KeyEntry& entry, const Question& question,
                        Findings& findings) {
    const QString key = readableText(entry.answer);
    const auto number = findNumberWords(key);
    // "thousand" alone completes "twenty ____ people"; nobody types it in figures.
    if (!number || number->multiplierOnly ||
        asksForWords(question.text, key.mid(number->start, number->length)))
        return;
    findings.warning(t.answersPath, entry.line,
                     QStringLiteral("key %1 (slot %2) is a number in words, but its question "
                                    "(%3:%4) does not ask for words: typing \"%5\" fills no "
                                    "slot; say \"in words\" in the question")
                         .arg(quoted(entry.answer))
                         .arg(entry.number)
                         .arg(fileName(t.questionsPath))
                         .arg(question.line)
                         .arg(number->figure()));
}

QStringList wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}'\\x{2019}]+"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

// A hint longer than its key word is sound when the course teaches a word of that length
// that holds the key: "h__________" for the key "head" of "headteacher".
bool lessonHasLongerWord(const QStringList& lessonWords, const QString& keyWord, qsizetype length) {
    return std::any_of(lessonWords.begin(), lessonWords.end(), [&](const QString& word) {
        return word.size() == length && word.startsWith(keyWord, Qt::CaseInsensitive);
    });
}

// A hint gives a word's first letters and one underscore for each letter left out; a
// word may be hinted twice ("one s____, ten s____").
void checkLetterHints(const LessonAndTest& t, const KeyEntry& entry, const Question& question,
                      const QStringList& lessonWords, Findings& findings) {
    const QStringList keyWords = wordsOf(entry.answer);
    qsizetype from = 0;
    for (auto it = hintPattern().globalMatch(question.text); it.hasNext();) {
        const auto m = it.next();
        const QString letters = m.captured(1);
        qsizetype at = from;
        while (at < keyWords.size() && !keyWords.at(at).startsWith(letters, Qt::CaseInsensitive))
            ++at;
        if (at == keyWords.size()) {
            findings.warning(t.questionsPath, question.line,
                             QStringLiteral("letter hint %1 begins no word of the key %2 "
                                            "(slot %3)")
                                 .arg(quoted(m.captured()), quoted(entry.answer))
                                 .arg(entry.number));
            continue;
        }
        from = at;
        const QString& keyWord = keyWords.at(at);
        if (m.capturedLength() == keyWord.size() ||
            (m.capturedLength() > keyWord.size() &&
             lessonHasLongerWord(lessonWords, keyWord, m.capturedLength())))
            continue;
        findings.warning(t.questionsPath, question.line,
                         QStringLiteral("letter hint %1 shows %2 letters, but %3 of the key "
                                        "(slot %4) has %5")
                             .arg(quoted(m.captured()))
                             .arg(m.capturedLength())
                             .arg(quoted(keyWord))
                             .arg(entry.number)
                             .arg(keyWord.size()));
    }
}

} // namespace

void checkKeyQuestions(const LessonAndTest& t, const std::vector<KeyEntry>& entries,
                       Findings& findings) {
    // Struck words are mistakes the lesson shows, not words it teaches.
    const QStringList lessonWords = wordsOf(readableText(withoutStruckText(
        t.lessonLeft + QLatin1Char('\n') + t.lessonRight + QLatin1Char('\n') + t.questions)));
    for (const KeyEntry& entry : entries) {
        const auto question = questionOf(t.questions, entry.number);
        if (!question)
            continue;
        checkNumberInWords(t, entry, *question, findings);
        checkLetterHints(t, entry, *question, lessonWords, findings);
    }
}

} // namespace lumio::check
