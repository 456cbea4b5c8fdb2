#include "subject/subject_catalogue.h"

#include "shell/routes.h"

namespace lumio {

const std::vector<SubjectEntry>& SubjectCatalogue::entries() {
    static const std::vector<SubjectEntry> table = [] {
        std::vector<SubjectEntry> list;
        for (int n = 1; n <= kSubjectCount; ++n) {
            const QString number = QString::number(n);
            list.push_back({n, QStringLiteral("Subject") + number,
                            QStringLiteral("/subject") + number,
                            QStringLiteral("assets/md/Sub") + number + QStringLiteral("_L.md"),
                            QStringLiteral("assets/md/Sub") + number + QStringLiteral("_R.md")});
        }
        return list;
    }();
    return table;
}

const SubjectEntry* SubjectCatalogue::find(int number) {
    const auto& list = entries();
    if (number < 1 || number > static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(number - 1)];
}

} // namespace lumio
