#pragma once

#include <QString>
#include <vector>

namespace lumio::check {

// A letter, a digit or an apostrophe: what words are made of.
bool isWordCharacter(QChar c);

// Whether `phrase` occurs in `text` with no word character right before or after it.
// Both are lower case.
bool occursAsWords(const QString& text, const QString& phrase);

// A form of a key that a learner may type instead of it.
struct TypedForm {
    QString text;        // lower case
    QString how;         // "the plural", "without \"the\"", ...
    bool always = false; // typed whether or not the lesson shows it
};

// The forms of `key` other than itself: singular or plural, without a leading article or
// with one, without punctuation, and with a full stop after a sentence.
std::vector<TypedForm> typedForms(const QString& key);

} // namespace lumio::check
