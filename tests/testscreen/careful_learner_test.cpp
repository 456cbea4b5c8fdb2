// A careful learner takes every shipped test on the real screen logic and texts: every
// answer typed as the key writes it, or as one of the variants hidden under it, is found
// and counts; so does every form that the lesson teaches as right (natural_answers.txt);
// leaving without answers scores what the test's own instructions say.
#include "answer_entries.h"
#include "shell/content_repository.h"
#include "test_fixture.h"
#include "test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace lumio;

namespace {

constexpr int kShippedTests = 19;

QHash<QString, QString> shippedTexts() {
    QHash<QString, QString> texts;
    const QDir assets(QStringLiteral(LUMIO_SOURCE_ASSETS));
    for (const QString& path : ContentRepository::mdFiles()) {
        QFile file(assets.filePath(path.mid(QStringLiteral("assets/").size())));
        if (file.open(QIODevice::ReadOnly))
            texts.insert(path, QString::fromUtf8(file.readAll()));
    }
    return texts;
}

// The keys that fill a slot (1 to 100), the last line of a number winning as on screen.
std::map<qint64, check::KeyEntry> slotKeys(const QString& answerText) {
    std::map<qint64, check::KeyEntry> keys;
    for (const check::KeyEntry& entry : check::readKeyEntries(answerText))
        if (entry.number >= 1 && entry.number <= AnswerSlots::kCount)
            keys[entry.number] = entry;
    return keys;
}

// The score of the report the back arrow puts on the clipboard.
int leaveAndReadScore(TestScreenFixture& f) {
    f.state->goBack();
    static const QRegularExpression result(QStringLiteral("\nYOUR RESULT:\n(\\d+)/100\n"));
    const auto m = result.match(f.world.clipboard.text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The lines of the report's missing list, as "- key", after the back arrow has been pressed.
QStringList missingLines(const TestScreenFixture& f) {
    const QString& report = f.world.clipboard.text;
    const auto start = report.indexOf(QStringLiteral("\nMISSING TEXT:\n"));
    const auto end = report.indexOf(QStringLiteral("\n\u274c\u274c\u274c="), start);
    if (start < 0 || end < 0)
        return {QStringLiteral("(no missing list in the report)")};
    const qsizetype from = start + QStringLiteral("\nMISSING TEXT:\n").size();
    return report.mid(from, end - from).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The table of natural answers: test number -> slot -> the forms typed for it.
using NaturalForms = std::map<int, std::map<qint64, QStringList>>;

NaturalForms readNaturalForms() {
    NaturalForms table;
    QFile file(QStringLiteral(LUMIO_NATURAL_ANSWERS));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    static const QRegularExpression row(QStringLiteral("^(\\d+)\\.(\\d+): (.+)$"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const auto m = row.match(line);
        if (!m.hasMatch())
            continue;
        QStringList forms;
        for (const QString& form : m.captured(3).split(QStringLiteral(" | ")))
            forms.append(form.trimmed());
        table[m.captured(1).toInt()][m.captured(2).toLongLong()] = forms;
    }
    return table;
}

} // namespace

class CarefulLearnerTests final : public QObject {
    Q_OBJECT

private:
    QHash<QString, QString> texts_ = shippedTexts();
    NaturalForms natural_ = readNaturalForms();

    // A fresh test screen showing the questions and the answer sheet of test `n`.
    std::unique_ptr<TestScreenFixture> openTest(int n) {
        auto f = std::make_unique<TestScreenFixture>(texts_);
        f->state->chooseTestText(n);
        f->state->chooseAnswerText(n);
        return f;
    }

private slots:
    void everyTest_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= kShippedTests; ++n)
            QTest::newRow(qPrintable(QStringLiteral("test %1").arg(n))) << n;
    }

    void everyTest() {
        QFETCH(int, n);
        QVERIFY(texts_.contains(testTextPath(n)));
        QVERIFY(texts_.contains(answerTextPath(n)));
        const QString questions = texts_.value(testTextPath(n));
        const auto keys = slotKeys(texts_.value(answerTextPath(n)));
        const int keyCount = static_cast<int>(keys.size());
        QVERIFY(keyCount > 0);

        // Every question has a key, and every key a question.
        static const QRegularExpression questionLabel(QStringLiteral("(?m)^(\\d+)} "));
        QList<qint64> asked;
        for (auto it = questionLabel.globalMatch(questions); it.hasNext();)
            asked.append(it.next().captured(1).toLongLong());
        QList<qint64> keyed;
        for (const auto& [number, entry] : keys)
            keyed.append(number);
        QCOMPARE(asked, keyed);

        // The instructions at the top say how many questions there are and the lowest score.
        const QString top = questions.left(questions.indexOf(questionLabel));
        QVERIFY2(top.contains(QStringLiteral("%1 questions").arg(keyCount)), qPrintable(top));
        QVERIFY2(top.contains(QStringLiteral("at least %1").arg(100 - keyCount)), qPrintable(top));

        // Nothing typed: every key is missed.
        {
            auto f = openTest(n);
            QCOMPARE(leaveAndReadScore(*f), 100 - keyCount);
        }

        // Every key typed as written: each is found, and nothing is missed.
        {
            auto f = openTest(n);
            for (const auto& [number, entry] : keys) {
                f->search(entry.answer);
                QVERIFY2(f->state->missCount() == 0,
                         qPrintable(QStringLiteral("slot %1: \"%2\" is not found")
                                        .arg(number)
                                        .arg(entry.answer)));
            }
            QCOMPARE(leaveAndReadScore(*f), 100);
        }

        // Every variant under a key, typed alone, is found and answers its question.
        for (const auto& [number, entry] : keys) {
            for (const check::KeyAlias& alias : entry.aliases) {
                auto f = openTest(n);
                f->search(alias.text);
                QVERIFY2(f->state->missCount() == 0,
                         qPrintable(QStringLiteral("\"%1\" is not found").arg(alias.text)));
                QCOMPARE(leaveAndReadScore(*f), 100 - keyCount + 1);
            }
        }
    }

    // The table names every slot of every shipped test, and only those.
    void naturalAnswers_coverEverySlot_data() { everyTest_data(); }

    void naturalAnswers_coverEverySlot() {
        QFETCH(int, n);
        QVERIFY2(!natural_.empty(), LUMIO_NATURAL_ANSWERS " is missing or empty");
        QList<qint64> keyed;
        for (const auto& [number, entry] : slotKeys(texts_.value(answerTextPath(n))))
            keyed.append(number);
        QList<qint64> listed;
        for (const auto& [slot, forms] : natural_[n])
            listed.append(slot);
        QCOMPARE(listed, keyed);
    }

    // Every form the lesson teaches as right, typed alone, is found and counts for its slot.
    void naturalAnswers_countForTheirSlot_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("form");
        for (const auto& [n, bySlot] : readNaturalForms())
            for (const auto& [slot, forms] : bySlot)
                for (const QString& form : forms)
                    QTest::newRow(
                        qPrintable(QStringLiteral("test %1, %2: %3").arg(n).arg(slot).arg(form)))
                        << n << slot << form;
    }

    void naturalAnswers_countForTheirSlot() {
        QFETCH(int, n);
        QFETCH(qint64, slot);
        QFETCH(QString, form);
        const auto keys = slotKeys(texts_.value(answerTextPath(n)));
        const auto key = keys.find(slot);
        QVERIFY2(key != keys.end(), qPrintable(QStringLiteral("slot %1 has no key").arg(slot)));
        const int keyCount = static_cast<int>(keys.size());

        auto f = openTest(n);
        f->search(form);
        QVERIFY2(f->state->missCount() == 0,
                 qPrintable(QStringLiteral("\"%1\" is not found").arg(form)));
        QVERIFY(leaveAndReadScore(*f) > 100 - keyCount);
        const QString line = QStringLiteral("- ") + key->second.answer;
        QVERIFY2(!missingLines(*f).contains(line),
                 qPrintable(QStringLiteral("\"%1\" is found but misses the key \"%2\"")
                                .arg(form, key->second.answer)));
    }

    // The home page tells the learner how the score really works.
    void homePage_statesTheRule_data() {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("the score") << QStringLiteral("100 minus");
        QTest::newRow("a found answer can miss") << QStringLiteral("Found is not always right");
        QTest::newRow("figures are always found")
            << QStringLiteral("Numbers in figures are always found");
        QTest::newRow("the misses in the result") << QStringLiteral("\u274c\u274c\u274c=N");
    }

    void homePage_statesTheRule() {
        QFETCH(QString, phrase);
        QFile home(
            QDir(QStringLiteral(LUMIO_SOURCE_ASSETS)).filePath(QStringLiteral("md/main.md")));
        QVERIFY(home.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(home.readAll()).contains(phrase), qPrintable(phrase));
    }
};

LUMIO_TEST_MAIN(QCoreApplication, CarefulLearnerTests)
#include "careful_learner_test.moc"
