#pragma once

#include <QString>
#include <optional>

namespace lumio::check {

// The question of one slot: the paragraph of the test text that opens with its label.
struct Question {
    int line = 0; // 1-based, of the label
    QString text; // the paragraph's lines joined by spaces, label included
};

std::optional<Question> questionOf(const QString& questions, qint64 number);

} // namespace lumio::check
