#include "course_keys.h"

#include "answer_entries.h"
#include "diagnostic.h"
#include "reader/document_search.h"
#include "text/paragraph_label.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumio::check {
namespace {

// Keys this short are filled by the many longer words that contain them ("ten" by
// "listen"), so no word of the test may contain them.
constexpr qsizetype kShortKeyLength = 3;

// The text as a learner reads it: no link targets or emphasis marks, one apostrophe,
// single spaces, lower case. What is typed is compared with this.
QString readable(const QString& markdown) {
    static const QRegularExpression linkTarget(QStringLiteral("\\]\\([^)\\n]*\\)"));
    static const QRegularExpression marks(QStringLiteral("[*`]"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString text = markdown;
    text.replace(linkTarget, QStringLiteral("]"));
    text = withoutLinkAddresses(text);
    text.remove(marks);
    text.replace(QChar(0x2019), QLatin1Char('\''));
    text.replace(spaces, QStringLiteral(" "));
    return text.toLower();
}

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('\'');
}

// Whether `key` occurs in `text` where a word begins, so that "room" is found in "rooms"
// but "ten" is not found in "listen". Both are readable().
bool occursAtWordStart(const QString& text, const QString& key) {
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1))
        if (at == 0 || !isWordChar(text.at(at - 1)))
            return true;
    return false;
}

struct Word {
    QString text;
    int line = 0;
    QString path;
};

// The lines a learner's typing can be found in: from the first paragraph label on, as the
// search skips what comes before it.
qsizetype firstFindableLine(const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(text::paragraphLabelPattern()))
            return i;
    return lines.size();
}

// The findable words of a text, each with its line, leaving out the given lines.
void collectWords(const QString& path, const QString& markdown, const QList<int>& skippedLines,
                  std::vector<Word>& words) {
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}']+"));
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    for (qsizetype i = firstFindableLine(lines); i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        if (skippedLines.contains(lineNo))
            continue;
        auto it = word.globalMatch(readable(lines.at(i)));
        while (it.hasNext())
            words.push_back({it.next().captured(), lineNo, path});
    }
}

QString fileName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// "key "room" (slot 27) " followed by what is wrong with it, at its key line.
void warnAboutKey(const LessonAndTest& t, const KeyEntry& entry, const QString& fault,
                  Findings& findings) {
    findings.warning(
        t.answersPath, entry.line,
        QStringLiteral("key %1 (slot %2) ").arg(quoted(entry.answer)).arg(entry.number) + fault);
}

void checkLessonWords(const LessonAndTest& t, const KeyEntry& entry, const QString& lesson,
                      Findings& findings) {
    if (occursAtWordStart(lesson, readable(entry.answer)))
        return;
    warnAboutKey(
        t, entry,
        QStringLiteral("is not a word of lesson %1 (Sub%1_L.md, Sub%1_R.md)").arg(t.number),
        findings);
}

void checkShortKey(const LessonAndTest& t, const KeyEntry& entry, Findings& findings) {
    const QString key = readable(entry.answer);
    if (key.size() > kShortKeyLength || key.contains(QLatin1Char(' ')))
        return;
    QList<int> ownLines{entry.line};
    for (const KeyAlias& alias : entry.aliases)
        ownLines.append(alias.line);
    std::vector<Word> words;
    collectWords(t.questionsPath, t.questions, {}, words);
    collectWords(t.answersPath, t.answers, ownLines, words);
    for (const Word& word : words) {
        if (word.text.size() <= key.size() || !word.text.contains(key))
            continue;
        warnAboutKey(t, entry,
                     QStringLiteral("is short and filled by the word %1 of %2:%3; give a longer "
                                    "key or change that word")
                         .arg(quoted(word.text), fileName(word.path))
                         .arg(word.line),
                     findings);
        return;
    }
}

void checkHyphen(const LessonAndTest& t, const KeyEntry& entry, Findings& findings) {
    if (!entry.answer.contains(QLatin1Char('-')))
        return;
    QString spaced = entry.answer.toLower();
    spaced.replace(QLatin1Char('-'), QLatin1Char(' '));
    QString joined = entry.answer.toLower();
    joined.remove(QLatin1Char('-'));
    for (const KeyAlias& alias : entry.aliases) {
        const QString text = alias.text.toLower();
        if (text == spaced || text == joined)
            return;
    }
    warnAboutKey(t, entry,
                 QStringLiteral("has a hyphen and no alias without it: %1 is never found, and "
                                "would not fill the slot; key a part both forms share")
                     .arg(quoted(spaced)),
                 findings);
}

void checkAliases(const LessonAndTest& t, const KeyEntry& entry, Findings& findings) {
    for (const KeyAlias& alias : entry.aliases) {
        if (alias.text.contains(entry.answer, Qt::CaseInsensitive))
            continue;
        findings.warning(t.answersPath, alias.line,
                         QStringLiteral("alias %1 does not contain its key %2 (slot %3): typing "
                                        "it is accepted but fills no slot; key the part both "
                                        "forms share")
                             .arg(quoted(alias.text), quoted(entry.answer))
                             .arg(entry.number));
    }
}

// A line that holds two or more keys answers all of them when the learner types it.
void checkVisibleLines(const QString& path, const QString& markdown,
                       const std::vector<KeyEntry>& entries, Findings& findings) {
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    // A line before the first label of its text is never found, so never logged.
    for (qsizetype i = firstFindableLine(lines); i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (isLevelOneHeading(line))
            continue;
        const QString text = readable(line);
        QStringList numbers;
        QStringList keys;
        for (const KeyEntry& entry : entries) {
            if (!text.contains(readable(entry.answer)) ||
                numbers.contains(QString::number(entry.number)))
                continue;
            numbers.append(QString::number(entry.number));
            keys.append(quoted(entry.answer));
        }
        if (numbers.size() < 2)
            continue;
        findings.warning(
            path, static_cast<int>(i) + 1,
            QStringLiteral("line holds the keys of %1 slots (%2: %3): typing it "
                           "fills them all")
                .arg(numbers.size())
                .arg(numbers.join(QStringLiteral(", ")), keys.join(QStringLiteral(", "))));
    }
}

} // namespace

QString readableText(const QString& markdown) {
    return readable(markdown);
}

qsizetype firstFindableLineOf(const QStringList& lines) {
    return firstFindableLine(lines);
}

void checkCourseKeys(const LessonAndTest& t, Findings& findings) {
    const std::vector<KeyEntry> entries = readKeyEntries(t.answers);
    const QString lesson = readable(t.lessonLeft) + QLatin1Char('\n') + readable(t.lessonRight);
    Findings questions;
    Findings answers;
    for (const KeyEntry& entry : entries) {
        checkLessonWords(t, entry, lesson, answers);
        checkShortKey(t, entry, answers);
        checkHyphen(t, entry, answers);
        checkAliases(t, entry, answers);
    }
    checkVisibleLines(t.questionsPath, t.questions, entries, questions);
    checkVisibleLines(t.answersPath, t.answers, entries, answers);
    questions.sortByLine();
    answers.sortByLine();
    findings.append(questions);
    findings.append(answers);
}

} // namespace lumio::check
