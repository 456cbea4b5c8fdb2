#pragma once

#include <QString>
#include <vector>

namespace lumio::check {

enum class Severity { Warning, Error };

// One finding of the checker, tied to an asset and, where it helps, to a line of it.
struct Diagnostic {
    QString path; // asset path, "assets/md/Sub3_R.md"
    int line = 0; // 1-based; 0 when the finding concerns the whole file
    Severity severity = Severity::Error;
    QString message;

    bool operator==(const Diagnostic&) const = default;
};

// A text of the course as messages show it: between double quotes.
inline QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// "assets/md/Sub3_R.md:41: error: message", the "assets" prefix replaced by `shownDir`
// (the folder as the author named it) so that an editor can open the file.
QString formatDiagnostic(const Diagnostic& diagnostic, const QString& shownDir);

// The findings of one run, in the order they were reported.
class Findings final {
public:
    void error(const QString& path, int line, const QString& message);
    void warning(const QString& path, int line, const QString& message);
    void append(const Findings& other);
    // Orders the findings of one file by line, keeping the report order within a line.
    void sortByLine();
    // Orders the findings by file, then by line, keeping the report order within a line.
    void sortByPathAndLine();

    const std::vector<Diagnostic>& all() const { return all_; }
    int errorCount() const;
    int warningCount() const;

private:
    std::vector<Diagnostic> all_;
};

} // namespace lumio::check
