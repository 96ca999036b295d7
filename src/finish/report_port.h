#pragma once
// The installation report as the finish sends it.
#include <string>

namespace zantu {

// The report's fields, in the service's terms: the name is sent as the first
// name (with an empty last name), the country and language as codes ("US",
// "en"), the WID as the distribution block gave it.
struct InstallationReport {
  std::u16string name;
  std::u16string email;
  std::u16string country_code;
  std::u16string language_code;
  std::u16string wid;
};

class ReportPort {
 public:
  // Sends the report to the statistics service within the report's deadline.
  // Whether the service accepted it is of no interest to the finish.
  virtual void Send(const InstallationReport& report) = 0;

 protected:
  ~ReportPort() = default;
};

}  // namespace zantu
