#include "number_words.h"

#include <QHash>
#include <QRegularExpression>

namespace lumio::check {
namespace {

enum class Kind { Unit, Tens, Hundred, Large };

struct Word {
    Kind kind;
    qint64 value;
    bool ordinal;
};

// "first" and "second" are left out: far more often a first name or a unit of time than
// a place in a count that anyone writes in figures.
const QHash<QString, Word>& numberWords() {
    static const QHash<QString, Word> words = [] {
        QHash<QString, Word> w;
        const char* units[] = {"zero",    "one",     "two",       "three",    "four",
                               "five",    "six",     "seven",     "eight",    "nine",
                               "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
        const char* unitOrdinals[] = {
            "",           "",           "",           "third",     "fourth",    "fifth",
            "sixth",      "seventh",    "eighth",     "ninth",     "tenth",     "eleventh",
            "twelfth",    "thirteenth", "fourteenth", "fifteenth", "sixteenth", "seventeenth",
            "eighteenth", "nineteenth"};
        for (int i = 0; i < 20; ++i) {
            w.insert(QLatin1String(units[i]), {Kind::Unit, i, false});
            if (*unitOrdinals[i] != '\0')
                w.insert(QLatin1String(unitOrdinals[i]), {Kind::Unit, i, true});
        }
        const char* tens[] = {"twenty", "thirty",  "forty",  "fifty",
                              "sixty",  "seventy", "eighty", "ninety"};
        for (int i = 0; i < 8; ++i) {
            const QString word = QLatin1String(tens[i]);
            w.insert(word, {Kind::Tens, 20 + 10 * i, false});
            w.insert(word.chopped(1) + QStringLiteral("ieth"), {Kind::Tens, 20 + 10 * i, true});
        }
        w.insert(QStringLiteral("hundred"), {Kind::Hundred, 100, false});
        w.insert(QStringLiteral("hundredth"), {Kind::Hundred, 100, true});
        w.insert(QStringLiteral("thousand"), {Kind::Large, 1000, false});
        w.insert(QStringLiteral("thousandth"), {Kind::Large, 1000, true});
        w.insert(QStringLiteral("million"), {Kind::Large, 1000000, false});
        return w;
    }();
    return words;
}

const QHash<QString, Word>& compoundOrdinals() {
    static const QHash<QString, Word> words{
        {QStringLiteral("first"), {Kind::Unit, 1, true}},
        {QStringLiteral("second"), {Kind::Unit, 2, true}},
    };
    return words;
}

const Word* lookUp(const QHash<QString, Word>& words, const QString& token) {
    const auto it = words.constFind(token);
    return it == words.constEnd() ? nullptr : &*it;
}

QString ordinalSuffix(qint64 value) {
    const qint64 lastTwo = value % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return QStringLiteral("th");
    switch (value % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

} // namespace

QString NumberWords::figure() const {
    return QString::number(value) + (ordinal ? ordinalSuffix(value) : QString());
}

std::optional<NumberWords> findNumberWords(const QString& text) {
    static const QRegularExpression token(QStringLiteral("[\\p{L}']+"));
    static const QRegularExpression leadingA(QStringLiteral("(^|\\s)an?\\s+$"));
    std::optional<NumberWords> found;
    qint64 total = 0;
    qint64 current = 0;
    bool counted = false;
    qsizetype end = 0; // of the last number word
    Kind lastKind = Kind::Unit;
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const Word* word = lookUp(numberWords(), m.captured());
        // "twenty-first" is a number, "first" alone is not.
        if (!word && found && lastKind == Kind::Tens)
            word = lookUp(compoundOrdinals(), m.captured());
        const QString gap = text.mid(end, m.capturedStart() - end);
        if (!word) {
            // "four hundred and twenty" goes on after its "and".
            if (found && m.captured() == QLatin1String("and") && gap.trimmed().isEmpty())
                continue;
            if (found)
                break;
            continue;
        }
        if (found) {
            QString joint = gap;
            joint.remove(QStringLiteral("and")).remove(QLatin1Char('-'));
            if (!joint.trimmed().isEmpty() || found->ordinal)
                break;
        } else {
            found = NumberWords{m.capturedStart(), 0, 0, false, false};
            // "a hundred" counts one hundred.
            counted = word->kind != Kind::Unit && word->kind != Kind::Tens &&
                      text.left(m.capturedStart()).contains(leadingA);
            current = counted ? 1 : 0;
        }
        switch (word->kind) {
        case Kind::Unit:
        case Kind::Tens:
            current += word->value;
            counted = true;
            break;
        case Kind::Hundred:
            current = (counted ? current : 1) * 100;
            break;
        case Kind::Large:
            total += (counted ? current : 1) * word->value;
            current = 0;
            break;
        }
        end = m.capturedEnd();
        lastKind = word->kind;
        found->length = end - found->start;
        found->ordinal = word->ordinal;
        found->multiplierOnly = !counted;
        found->value = total + current;
    }
    return found;
}

} // namespace lumio::check
