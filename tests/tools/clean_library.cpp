#include "clean_library.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace lumio::test {
namespace {

bool writeFile(const QString& file, const QString& text) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

QString clipLinks(int first, int last) {
    QString links;
    for (int n = first; n <= last; ++n)
        links += QStringLiteral(" [word %1](a%1.mp3)").arg(n);
    return links;
}

QString homeText() {
    QString text = QStringLiteral("# Welcome\n\nStudy with the lessons below.\n\n");
    for (int n = 1; n <= 19; ++n)
        text += QStringLiteral("- [Subject %1](subject%1)\n").arg(n);
    return text +
           QStringLiteral("- [Tests](subject20)\n- [Dictionary](https://en.wiktionary.org/)\n");
}

} // namespace

bool writeCleanLibrary(const QString& assetDir, const QString& clipFile) {
    const QDir dir(assetDir);
    bool ok = writeFile(dir.filePath(QStringLiteral("md/main.md")), homeText());
    for (int n = 1; n <= 19; ++n) {
        const QString stem = dir.filePath(QStringLiteral("md/Sub%1").arg(n));
        ok &= writeFile(
            stem + QStringLiteral("_L.md"),
            QStringLiteral("# Subject %1\n\n1} Say yes or no. Words:%2.\n\n## A picture\n\n"
                           "2} ![a picture](assets/div/pic.png#20x10)\n")
                .arg(n)
                .arg(clipLinks(12 * n - 11, 12 * n - 6)));
        ok &= writeFile(
            stem + QStringLiteral("_R.md"),
            QStringLiteral("# Notes\n\n1} More words:%1.\n").arg(clipLinks(12 * n - 5, 12 * n)));
        const QString test = dir.filePath(QStringLiteral("md/Test%1").arg(n));
        ok &= writeFile(test + QStringLiteral("_L.md"),
                        QStringLiteral("1} First question.%1\n\n2} Second question.\n")
                            .arg(n == 1 ? clipLinks(229, 240) : QString()));
        ok &= writeFile(test + QStringLiteral("_R.md"),
                        QStringLiteral("## Answers\n\n# 1} yes\n# 2} no\n"));
    }
    for (int n = 1; n <= 240; ++n)
        ok &= QFile::copy(clipFile, dir.filePath(QStringLiteral("a%1.mp3").arg(n)));
    ok &= QDir().mkpath(dir.filePath(QStringLiteral("div")));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ok &= picture.save(dir.filePath(QStringLiteral("div/pic.png")));
    return ok;
}

bool applyFixture(const QString& fixtureDir, const QString& assetDir) {
    const QDir files(QDir(fixtureDir).filePath(QStringLiteral("files")));
    bool ok = true;
    QDirIterator it(files.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(assetDir).filePath(files.relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        ok &= QFile::copy(source, target);
    }
    QFile remove(QDir(fixtureDir).filePath(QStringLiteral("remove")));
    if (remove.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : remove.readAll().split('\n')) {
            const QString path = QString::fromUtf8(line.trimmed());
            if (!path.isEmpty())
                ok &= QFile::remove(QDir(assetDir).filePath(path));
        }
    }
    return ok;
}

} // namespace lumio::test
