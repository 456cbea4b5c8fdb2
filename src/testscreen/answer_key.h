#pragma once

#include <QString>
#include <array>
#include <map>

namespace lumio {

// Reads the answer key of an answer text: every line that, trimmed, reads
// "#", one white-space character, a slot number, "}", one white-space character and
// the answer gives that number's answer; the last line with a number wins. Numbers
// too large for 64 bits are left out, as they could never name a slot.
std::map<qint64, QString> parseAnswerKey(const QString& text);

// The 100 expected answers of the answer text read last: slot 1 to slot 100, an empty
// string where the key has no line for a slot. One table serves the whole run.
class AnswerSlots final {
public:
    static constexpr int kCount = 100;

    // Slot `number` (1 to 100).
    const QString& at(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }
    const std::array<QString, kCount>& all() const { return slots_; }

    // Replaces every slot with the key of `rightText`; numbers 0 and above 100 fill none.
    void loadStrings(const QString& rightText);

private:
    std::array<QString, kCount> slots_;
};

} // namespace lumio
