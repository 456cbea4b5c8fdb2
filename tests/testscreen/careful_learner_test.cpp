// A careful learner takes every shipped test on the real screen logic and texts: every
// answer typed as the key writes it, or as one of the variants hidden under it, is found
// and counts; leaving without answers scores what the test's own instructions say.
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

} // namespace

class CarefulLearnerTests final : public QObject {
    Q_OBJECT

private:
    QHash<QString, QString> texts_ = shippedTexts();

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

    void homePage_statesTheRule() {
        QFile home(
            QDir(QStringLiteral(LUMIO_SOURCE_ASSETS)).filePath(QStringLiteral("md/main.md")));
        QVERIFY(home.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(home.readAll());
        QVERIFY(text.contains(QStringLiteral("100 minus")));
    }
};

LUMIO_TEST_MAIN(QCoreApplication, CarefulLearnerTests)
#include "careful_learner_test.moc"
