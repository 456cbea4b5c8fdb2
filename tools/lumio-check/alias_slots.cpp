#include "alias_slots.h"

#include "test_judge.h"

namespace lumio::check {

void checkAliasSlots(const QString& answersPath, const std::vector<KeyEntry>& entries,
                     const TestJudge& judge, Findings& findings) {
    for (const KeyEntry& entry : entries) {
        for (const KeyAlias& alias : entry.aliases) {
            for (const KeyEntry& other : entries) {
                if (other.number == entry.number || !judge.fills(alias.text, other.number))
                    continue;
                findings.warning(answersPath, alias.line,
                                 QStringLiteral("alias %1 (slot %2) also fills slot %3 (key "
                                                "%4): a learner who types it is given slot %3 "
                                                "without answering it")
                                     .arg(quoted(alias.text))
                                     .arg(entry.number)
                                     .arg(other.number)
                                     .arg(quoted(other.answer)));
            }
        }
    }
}

} // namespace lumio::check
