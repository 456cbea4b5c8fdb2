#pragma once

namespace lumio {

// The attribute run a screen reader gets at `offset` of a text of `length` characters that
// has no formats of its own, as [*start, *end): the whole text, whatever the offset.
// Screen readers walk the runs to find a text's languages, and a run that ends where it
// starts makes them cut off the text's last character.
void wholeTextRun(int length, int offset, int* start, int* end);

} // namespace lumio
