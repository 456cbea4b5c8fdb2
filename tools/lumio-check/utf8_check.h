#pragma once

#include <QByteArray>
#include <optional>

namespace lumio::check {

// Where a byte string first stops being well-formed UTF-8 (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF, no cut-off sequence).
struct Utf8Fault {
    qsizetype offset = 0; // of the first byte of the bad sequence
    int line = 1;         // 1-based line of that byte
    int column = 1;       // 1-based, counted in bytes
    unsigned char byte = 0;
};

std::optional<Utf8Fault> findUtf8Fault(const QByteArray& bytes);

} // namespace lumio::check
