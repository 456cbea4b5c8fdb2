#include "diagnostic.h"

#include <algorithm>

namespace lumio::check {

QString formatDiagnostic(const Diagnostic& diagnostic, const QString& shownDir) {
    static const QString prefix = QStringLiteral("assets/");
    QString file = diagnostic.path;
    if (file.startsWith(prefix))
        file = shownDir + QLatin1Char('/') + file.mid(prefix.size());
    QString out = file + QLatin1Char(':');
    if (diagnostic.line > 0)
        out += QString::number(diagnostic.line) + QLatin1Char(':');
    out += diagnostic.severity == Severity::Error ? QStringLiteral(" error: ")
                                                  : QStringLiteral(" warning: ");
    return out + diagnostic.message;
}

void Findings::error(const QString& path, int line, const QString& message) {
    all_.push_back({path, line, Severity::Error, message});
}

void Findings::warning(const QString& path, int line, const QString& message) {
    all_.push_back({path, line, Severity::Warning, message});
}

void Findings::append(const Findings& other) {
    all_.insert(all_.end(), other.all_.begin(), other.all_.end());
}

void Findings::sortByLine() {
    std::stable_sort(all_.begin(), all_.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
}

void Findings::sortByPathAndLine() {
    std::stable_sort(all_.begin(), all_.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return a.path != b.path ? a.path < b.path : a.line < b.line;
    });
}

int Findings::errorCount() const {
    return static_cast<int>(std::count_if(all_.begin(), all_.end(), [](const Diagnostic& d) {
        return d.severity == Severity::Error;
    }));
}

int Findings::warningCount() const {
    return static_cast<int>(all_.size()) - errorCount();
}

} // namespace lumio::check
