#include "home/file_labels.h"
#include "home/library_search.h"
#include "platform/asset_reader.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

// Every text of the library is the same input, so a term is found in all or in none.
class OneTextLibrary final : public lumio::AssetReader {
public:
    explicit OneTextLibrary(QString text)
        : text_(std::move(text)) {}
    lumio::Read<QString> readText(const QString&) override {
        return lumio::Read<QString>::success(text_);
    }
    lumio::Read<QByteArray> readBytes(const QString&) override {
        return lumio::Read<QByteArray>::success(text_.toUtf8());
    }

private:
    QString text_;
};

} // namespace

// The first line is the term, the rest the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype newline = input.indexOf(QLatin1Char('\n'));
    const QString term = newline < 0 ? input : input.left(newline);
    OneTextLibrary library(newline < 0 ? QString() : input.mid(newline + 1));
    const QStringList hits = lumio::searchLibrary(library, lumio::subjectFileLabels(), term);
    if (!hits.isEmpty() && hits.size() != 38)
        std::abort();
    return 0;
}
