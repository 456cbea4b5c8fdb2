// lumio-check: checks a Lumio asset folder and prints what is wrong with it, one
// compiler-style line per finding, so that an editor can jump to each.
#include "diagnostic.h"
#include "library_check.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumio-check"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks the texts, links, answer keys and clips of a Lumio asset folder."));
    parser.addHelpOption();
    const QCommandLineOption strict(QStringLiteral("warnings-as-errors"),
                                    QStringLiteral("Exit with status 1 on warnings too."));
    parser.addOption(strict);
    parser.addPositionalArgument(QStringLiteral("ASSET_DIR"),
                                 QStringLiteral("The asset folder (default: ./assets)."),
                                 QStringLiteral("[ASSET_DIR]"));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() > 1)
        parser.showHelp(2);
    const QString dir = QDir::cleanPath(args.isEmpty() ? QStringLiteral("./assets") : args.first());

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!QFileInfo(dir).isDir()) {
        err << dir << ": error: no such folder\n";
        return 1;
    }
    const lumio::check::Findings findings = lumio::check::checkLibrary(dir);
    for (const auto& diagnostic : findings.all())
        out << lumio::check::formatDiagnostic(diagnostic, dir) << '\n';
    out.flush();
    err << "lumio-check: " << findings.errorCount() << " error(s), " << findings.warningCount()
        << " warning(s) in " << dir << '\n';
    const bool failed =
        findings.errorCount() > 0 || (parser.isSet(strict) && findings.warningCount() > 0);
    return failed ? 1 : 0;
}
