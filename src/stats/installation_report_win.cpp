#include "stats/installation_report_win.h"

#include <objbase.h>

#include "stats/service_installation_win.h"

namespace zantu {

namespace {
constexpr double kProductId = 1;
}  // namespace

bool SendInstallationReport(std::u16string_view name, std::u16string_view email, std::u16string_view country,
                            std::u16string_view languageCode, std::u16string_view wid) {
  if (name.empty() && email.empty()) return false;
  ServiceInstallation::CServiceInstallation proxy;
  // The dialog initialised COM already; this only adds to it, and the reader
  // is a COM object.
  (void)CoInitialize(nullptr);
  const HRESULT result =
      proxy.SendStatisticUserByProductIdWid(name, std::u16string_view(), email, country, languageCode, kProductId, wid);
  return SUCCEEDED(result);
}

}  // namespace zantu
