#pragma once

#include <QString>
#include <optional>

namespace lumio::check {

// A number written in words inside a text: "thirty", "four hundred", "eighty-four",
// "nineteenth".
struct NumberWords {
    qsizetype start = 0; // in the text
    qsizetype length = 0;
    qint64 value = 0;
    bool ordinal = false;
    bool multiplierOnly = false; // "thousand": no count before it

    // "30", "400", "19th": how the number is written in figures.
    QString figure() const;
};

// The first number in words of a lower-case text, if any.
std::optional<NumberWords> findNumberWords(const QString& text);

} // namespace lumio::check
