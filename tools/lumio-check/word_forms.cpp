#include "word_forms.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace lumio::check {
namespace {

// Irregular plurals that hold their singular, so that keying the singular credits both.
const QHash<QString, QString>& irregularPlurals() {
    static const QHash<QString, QString> plurals{
        {QStringLiteral("child"), QStringLiteral("children")},
    };
    return plurals;
}

// Nouns a learner must not make plural: those that stay the same ("ten sheep") and those
// that have none ("luggage"); the lessons teach "two sheeps" and "homeworks" as mistakes.
bool hasNoPlural(const QString& noun) {
    static const QStringList nouns{
        QStringLiteral("sheep"),     QStringLiteral("fish"),        QStringLiteral("deer"),
        QStringLiteral("homework"),  QStringLiteral("luggage"),     QStringLiteral("baggage"),
        QStringLiteral("advice"),    QStringLiteral("information"), QStringLiteral("furniture"),
        QStringLiteral("equipment"), QStringLiteral("news"),        QStringLiteral("money"),
        QStringLiteral("weather"),   QStringLiteral("traffic"),     QStringLiteral("knowledge")};
    return nouns.contains(noun);
}

// Those of them that take no "a" or "an" either.
bool isUncountable(const QString& noun) {
    return hasNoPlural(noun) && noun != QLatin1String("sheep") && noun != QLatin1String("fish") &&
           noun != QLatin1String("deer");
}

bool isVowel(QChar c) {
    return QStringLiteral("aeiou").contains(c);
}

QString pluralOf(const QString& word) {
    if (const auto it = irregularPlurals().constFind(word); it != irregularPlurals().constEnd())
        return *it;
    if (word.endsWith(u's') || word.endsWith(u'x') || word.endsWith(u'z') ||
        word.endsWith(QLatin1String("ch")) || word.endsWith(QLatin1String("sh")))
        return word + QStringLiteral("es");
    if (word.size() > 1 && word.endsWith(u'y') && !isVowel(word.at(word.size() - 2)))
        return word.chopped(1) + QStringLiteral("ies");
    return word + u's';
}

// Empty when `word` does not look like a plural.
QString singularOf(const QString& word) {
    for (auto it = irregularPlurals().constBegin(); it != irregularPlurals().constEnd(); ++it)
        if (it.value() == word)
            return it.key();
    if (word.size() > 3 && word.endsWith(QLatin1String("ies")))
        return word.chopped(3) + u'y';
    for (const char* ending : {"ches", "shes", "sses", "xes", "zes"})
        if (word.endsWith(QLatin1String(ending)))
            return word.chopped(2);
    if (word.size() > 2 && word.endsWith(u's') && !word.endsWith(QLatin1String("ss")) &&
        !word.endsWith(QLatin1String("us")) && !word.endsWith(QLatin1String("is")))
        return word.chopped(1);
    return {};
}

void addNumberForm(const QString& key, std::vector<TypedForm>& forms) {
    static const QRegularExpression lastWord(QStringLiteral("[\\p{L}]+$"));
    const auto m = lastWord.match(key);
    if (!m.hasMatch())
        return;
    if (hasNoPlural(m.captured()))
        return;
    const QString head = key.left(m.capturedStart());
    if (const QString singular = singularOf(m.captured()); !singular.isEmpty())
        forms.push_back({head + singular, QStringLiteral("the singular")});
    else
        forms.push_back({head + pluralOf(m.captured()), QStringLiteral("the plural")});
}

void addArticleForms(const QString& key, std::vector<TypedForm>& forms) {
    static const QRegularExpression article(QStringLiteral("^(an?|the) "));
    if (const auto m = article.match(key); m.hasMatch()) {
        forms.push_back(
            {key.mid(m.capturedLength()), QStringLiteral("without \"%1\"").arg(m.captured(1))});
        return;
    }
    const QString a = isVowel(key.at(0)) ? QStringLiteral("an") : QStringLiteral("a");
    if (!isUncountable(key.section(u' ', -1)))
        forms.push_back({a + u' ' + key, QStringLiteral("with \"%1\"").arg(a)});
    forms.push_back({QStringLiteral("the ") + key, QStringLiteral("with \"the\"")});
}

} // namespace

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'\'';
}

QString withoutStruckText(const QString& text) {
    static const QRegularExpression struck(QStringLiteral("~~[^\\n]*?~~"));
    return QString(text).remove(struck);
}

bool occursAsWords(const QString& text, const QString& phrase) {
    if (phrase.isEmpty())
        return false;
    for (qsizetype at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + 1)) {
        const qsizetype end = at + phrase.size();
        if ((at == 0 || !isWordCharacter(text.at(at - 1))) &&
            (end == text.size() || !isWordCharacter(text.at(end))))
            return true;
    }
    return false;
}

std::vector<TypedForm> typedForms(const QString& rawKey) {
    static const QRegularExpression marks(QStringLiteral("[^\\p{L}\\p{N}\\s]"));
    static const QRegularExpression otherMarks(QStringLiteral("[^\\p{L}\\p{N}\\s'-]"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString key = rawKey.trimmed();
    key.replace(QChar(0x2019), u'\'');
    std::vector<TypedForm> forms;
    if (key.isEmpty())
        return forms;
    // A name ("Leeds", "Friday") or a sentence has no plural and takes no article.
    if (!key.at(0).isUpper()) {
        addNumberForm(key, forms);
        addArticleForms(key, forms);
    }
    // An apostrophe is part of the word it is in; other marks are easily left out.
    if (key.contains(otherMarks)) {
        QString bare = key;
        bare.remove(marks).replace(spaces, QStringLiteral(" "));
        if (!bare.trimmed().isEmpty())
            forms.push_back({bare.trimmed(), QStringLiteral("without punctuation"), true});
    }
    // A learner ends a sentence with a full stop, whether or not the lesson shows it.
    if (key.at(0).isUpper() && key.count(u' ') >= 2 && !key.endsWith(u'.'))
        forms.push_back({key + u'.', QStringLiteral("with a full stop"), true});
    return forms;
}

} // namespace lumio::check
