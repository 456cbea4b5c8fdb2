#include "home/file_labels.h"

#include "shell/routes.h"

namespace lumio {

const FileLabels& subjectFileLabels() {
    static const FileLabels labels = [] {
        FileLabels list;
        for (int n = 1; n <= kSubjectCount; ++n) {
            const QString number = QString::number(n);
            for (const QString& side : {QStringLiteral("_L"), QStringLiteral("_R")}) {
                list.push_back(
                    {QStringLiteral("assets/md/Sub") + number + side + QStringLiteral(".md"),
                     QStringLiteral("~Sub-") + number + side});
            }
        }
        return list;
    }();
    return labels;
}

} // namespace lumio
