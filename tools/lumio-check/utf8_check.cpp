#include "utf8_check.h"

namespace lumio::check {
namespace {

unsigned char at(const QByteArray& bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes.at(i));
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence starting at `i`, or 0 when it is not one.
int sequenceLength(const QByteArray& bytes, qsizetype i) {
    const unsigned char lead = at(bytes, i);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;  // the bounds of the second byte exclude overlong forms,
    unsigned char high = 0xBF; // surrogates and code points above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    const unsigned char second = at(bytes, i + 1);
    if (second < low || second > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (!isContinuation(at(bytes, i + k)))
            return 0;
    }
    return length;
}

} // namespace

std::optional<Utf8Fault> findUtf8Fault(const QByteArray& bytes) {
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = sequenceLength(bytes, i);
        if (length == 0)
            return Utf8Fault{i, line, static_cast<int>(i - lineStart) + 1, at(bytes, i)};
        if (at(bytes, i) == '\n') {
            ++line;
            lineStart = i + 1;
        }
        i += length;
    }
    return std::nullopt;
}

} // namespace lumio::check
