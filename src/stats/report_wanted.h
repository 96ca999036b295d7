#pragma once
// When the installation report is sent at all: the finish decides its steps
// by it, and the report's entry point refuses to send without it.
#include <string_view>

namespace zantu {

// The report is sent when the name or the e-mail is not empty. Neither is
// validated.
constexpr bool ReportWanted(std::u16string_view name, std::u16string_view email) {
  return !name.empty() || !email.empty();
}

}  // namespace zantu
