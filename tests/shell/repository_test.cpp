#include "fakes.h"
#include "shell/content_repository.h"
#include "shell_tests.h"

#include <QTest>

using lumio::ContentRepository;
using lumio::test::FakeAssetReader;

void RepositoryTest::mdFiles_areTheSubjectsThenTheTestsInOrder() {
    const QStringList& files = ContentRepository::mdFiles();
    QCOMPARE(files.size(), 76);
    QCOMPARE(files.first(), QStringLiteral("assets/md/Sub1_L.md"));
    QCOMPARE(files.at(1), QStringLiteral("assets/md/Sub1_R.md"));
    QCOMPARE(files.at(2), QStringLiteral("assets/md/Sub2_L.md"));
    for (int n = 1; n <= 19; ++n) {
        QCOMPARE(files.at(2 * n - 2), QStringLiteral("assets/md/Sub%1_L.md").arg(n));
        QCOMPARE(files.at(2 * n - 1), QStringLiteral("assets/md/Sub%1_R.md").arg(n));
        QCOMPARE(files.at(2 * n + 36), QStringLiteral("assets/md/Test%1_L.md").arg(n));
        QCOMPARE(files.at(2 * n + 37), QStringLiteral("assets/md/Test%1_R.md").arg(n));
    }
    QCOMPARE(files.last(), QStringLiteral("assets/md/Test19_R.md"));
    QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), 76);
}

void RepositoryTest::getContent_returnsEachPreloadedTextUnchanged() {
    FakeAssetReader assets;
    for (const QString& path : ContentRepository::mdFiles())
        assets.setText(path, QStringLiteral("# Text of ") + path + QStringLiteral("\n\nü ✓ 🎉\r\n"));
    ContentRepository repository;
    QVERIFY(repository.preloadAllContent(assets).ok());
    QCOMPARE(repository.size(), 76);
    for (const QString& path : ContentRepository::mdFiles())
        QCOMPARE(repository.getContent(path),
                 QStringLiteral("# Text of ") + path + QStringLiteral("\n\nü ✓ 🎉\r\n"));
}

void RepositoryTest::getContent_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("subject 20 is not in the list") << QStringLiteral("assets/md/Sub20_L.md");
    QTest::newRow("other letter case") << QStringLiteral("assets/md/sub1_L.md");
    QTest::newRow("the home text") << QStringLiteral("assets/md/main.md");
    QTest::newRow("empty path") << QString();
}

void RepositoryTest::getContent() {
    QFETCH(QString, path);
    FakeAssetReader assets;
    for (const QString& p : ContentRepository::mdFiles())
        assets.setText(p, QStringLiteral("text"));
    assets.setText(QStringLiteral("assets/md/main.md"), QStringLiteral("home"));
    ContentRepository repository;
    QVERIFY(repository.preloadAllContent(assets).ok());
    const QString expected = QStringLiteral("      # Content Not Loaded\n      File `") + path +
                             QStringLiteral("` was not preloaded or doesn't exist.\n    ");
    QCOMPARE(repository.getContent(path), expected);
}

void RepositoryTest::preload_stopsAtTheFirstMissingText() {
    FakeAssetReader assets;
    const QStringList& files = ContentRepository::mdFiles();
    for (const QString& path : files)
        assets.setText(path, QStringLiteral("text of ") + path);
    assets.fail(files.at(4), QStringLiteral("Unable to load asset: ") + files.at(4));
    ContentRepository repository;
    const auto result = repository.preloadAllContent(assets);
    QVERIFY(!result.ok());
    QCOMPARE(result.error,
             QStringLiteral("Failed to preload content: Unable to load asset: ") + files.at(4));
    QCOMPARE(repository.size(), 4);
    QCOMPARE(assets.reads, files.mid(0, 5));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(repository.getContent(files.at(i)), QStringLiteral("text of ") + files.at(i));
    QCOMPARE(repository.getContent(files.at(5)), ContentRepository::fallbackText(files.at(5)));
}
