/*
 * Shortens a text by trial: it drops one code unit at a time from the end and asks the caller's
 * measuring function about each result with the dots attached, so it needs no knowledge of fonts
 * or device contexts.
 */
#include "controls/ellipsis.h"

namespace zantu {

std::u16string FitWithEllipsis(std::u16string_view text, int width, const MeasureText& measure) {
  static constexpr std::u16string_view kEllipsis = u"...";
  if (measure(text) <= width) return std::u16string(text);
  std::u16string candidate(text);
  // With 10 pixels for each character, "abcdef" and a width of 50, the candidates measure 80, 70,
  // 60 and then 50 for "ab...", which fits. Going from long to short makes the first fit the
  // longest one, at the price of one measurement per dropped unit.
  while (!candidate.empty()) {
    candidate.pop_back();
    candidate.append(kEllipsis);
    const bool fits = measure(candidate) <= width;
    // The dots come off again after each measurement, so the next pop_back removes a unit of the
    // text and not a dot.
    candidate.resize(candidate.size() - kEllipsis.size());
    if (fits) break;
  }
  // Reached both after a fit and when the candidate has run empty; in the second case "..." is
  // returned even if it is wider than the width.
  candidate.append(kEllipsis);
  return candidate;
}

}  // namespace zantu
