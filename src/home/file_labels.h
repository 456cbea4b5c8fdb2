#pragma once

#include <QString>
#include <vector>

namespace lumio {

// One subject text the library-wide search reads, and the label its hits are listed by.
struct FileLabel {
    QString path;  // "assets/md/Sub3_L.md"
    QString label; // "~Sub-3_L"

    bool operator==(const FileLabel&) const = default;
};
using FileLabels = std::vector<FileLabel>;

// The 38 subject texts in search order: Sub1_L, Sub1_R, Sub2_L, … Sub19_R.
const FileLabels& subjectFileLabels();

} // namespace lumio
