#pragma once
#include <cstdio>

namespace quillory {

// "level N score S": the line a finished drawing prints, for the autoplay's runs and for the page's console.
void WriteScoreLine(std::FILE* out, float score);

// Prints the score line of every finished drawing in the running game (the page does, the autoplay prints
// its own).
void ReportScores(std::FILE* out);

}  // namespace quillory
