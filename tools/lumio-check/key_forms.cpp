#include "key_forms.h"

#include "diagnostic.h"
#include "test_questions.h"
#include "word_forms.h"

#include <QRegularExpression>

namespace lumio::check {
namespace {

QString keyAndSlot(const KeyEntry& entry) {
    return QStringLiteral("key %1 (slot %2)").arg(quoted(entry.answer)).arg(entry.number);
}

void checkPunctuation(const LessonAndTest& t, const KeyEntry& entry, Findings& findings) {
    // Hyphens have their own warning; apostrophes belong to the words.
    static const QRegularExpression mark(QStringLiteral("[^\\p{L}\\p{N}\\s'\\x{2019}-]"));
    const auto m = mark.match(entry.answer);
    if (!m.hasMatch())
        return;
    findings.warning(t.answersPath, entry.line,
                     keyAndSlot(entry) +
                         QStringLiteral(" holds %1: a learner who leaves it out fills no "
                                        "slot; key the words without it")
                             .arg(quoted(m.captured())));
}

// The words of `alias` after `key`, when the key is its first word: " time" of "part time".
QString restAfterKey(const QString& key, const QString& alias) {
    if (alias.size() <= key.size() || !alias.startsWith(key) ||
        isWordCharacter(alias.at(key.size())))
        return {};
    static const QRegularExpression separators(
        QStringLiteral("^[^\\p{L}\\p{N}]+|[^\\p{L}\\p{N}]+$"));
    return alias.mid(key.size()).remove(separators);
}

// A key that is the first word of its alias is typed alone and counts; that is only right
// when the question already shows the rest ("____-time work", key "part").
void checkPrefixOfAlias(const LessonAndTest& t, const KeyEntry& entry, const QString& question,
                        Findings& findings) {
    const QString key = readableText(entry.answer);
    for (const KeyAlias& alias : entry.aliases) {
        const QString rest = restAfterKey(key, readableText(alias.text));
        if (rest.isEmpty() || occursAsWords(question, rest))
            continue;
        findings.warning(t.answersPath, alias.line,
                         keyAndSlot(entry) +
                             QStringLiteral(" is the first word of its alias %1: the wrong "
                                            "answer %2 fills the slot too")
                                 .arg(quoted(alias.text), quoted(entry.answer)));
    }
}

void checkForms(const LessonAndTest& t, const KeyEntry& entry, const TestJudge& judge,
                const QString& lesson, const QString& question, Findings& findings) {
    for (const TypedForm& form : typedForms(entry.answer)) {
        const QString typed = form.text.toLower();
        // A form the question shows is the one it asks to change ("(watch)" for "watches").
        if (!form.always && (!occursAsWords(lesson, typed) || occursAsWords(question, typed)))
            continue;
        const bool fills = judge.fills(form.text, entry.number);
        const bool found = judge.findable(form.text);
        if (found && !fills) {
            findings.warning(t.answersPath, entry.line,
                             keyAndSlot(entry) +
                                 QStringLiteral(": %1 (%2) is logged, never counts; key the "
                                                "part both forms share")
                                     .arg(quoted(form.text), form.how));
        } else if (!found && fills) {
            findings.warning(t.answersPath, entry.line,
                             keyAndSlot(entry) +
                                 QStringLiteral(": \"%1\" (%2) would count but is never "
                                                "found; put \"# %1\" under the key")
                                     .arg(form.text, form.how));
        }
    }
}

} // namespace

void checkKeyForms(const LessonAndTest& t, const std::vector<KeyEntry>& entries,
                   const TestJudge& judge, Findings& findings) {
    const QString lesson =
        readableText(withoutStruckText(t.lessonLeft + QLatin1Char('\n') + t.lessonRight));
    for (const KeyEntry& entry : entries) {
        const auto asked = questionOf(t.questions, entry.number);
        const QString question = asked ? readableText(asked->text) : QString();
        checkPunctuation(t, entry, findings);
        checkPrefixOfAlias(t, entry, question, findings);
        checkForms(t, entry, judge, lesson, question, findings);
    }
}

} // namespace lumio::check
