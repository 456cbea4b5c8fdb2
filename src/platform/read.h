#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace lumio {

// The outcome of a request that may fail: a value, or the text of what went wrong.
template <typename T> struct Read {
    std::optional<T> value;
    QString error;

    bool ok() const { return value.has_value(); }
    static Read success(T v) { return {std::move(v), {}}; }
    static Read failure(QString why) { return {std::nullopt, std::move(why)}; }
};

} // namespace lumio
