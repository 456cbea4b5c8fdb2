#pragma once

#include <QString>

namespace lumio::test {

// Writes into `assetDir` a small library that passes every check: the 77 texts, each
// subject linking its twelve clips and test 1 the last twelve, an answer key in every
// answer text, one image and 240 copies of `clipFile`.
bool writeCleanLibrary(const QString& assetDir, const QString& clipFile);

// Lays a fixture over a library: copies the files under `fixtureDir`/files into
// `assetDir` and deletes the asset paths listed in `fixtureDir`/remove.
bool applyFixture(const QString& fixtureDir, const QString& assetDir);

} // namespace lumio::test
