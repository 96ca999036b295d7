#pragma once
// The program's own exception, thrown by value when an internal invariant
// breaks (the compiled-in text tables disagree, a dialog control is missing).
// Nothing catches it: it ends the run.
#include <cstdint>

namespace zantu {

struct AException {
  constexpr AException(std::int32_t error_code, const char16_t* where_text) : code(error_code), where(where_text) {}

  std::int32_t code;
  // Names where the failure arose (a qualified function name or a short
  // description); a static string, never null.
  const char16_t* where;
};

}  // namespace zantu
