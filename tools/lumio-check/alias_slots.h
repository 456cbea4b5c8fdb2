#pragma once

#include "answer_entries.h"
#include "diagnostic.h"

#include <QString>
#include <vector>

namespace lumio::check {

class TestJudge;

// Warns about an alias that fills another slot as well as its own: a learner who types it
// for one question is given another they never answered ("the nineteenth century" for
// "nineteenth" also fills the slot keyed "century").
void checkAliasSlots(const QString& answersPath, const std::vector<KeyEntry>& entries,
                     const TestJudge& judge, Findings& findings);

} // namespace lumio::check
