#pragma once
// The installation report the finish sequence sends when the user gave a name
// or an e-mail address.
#include <string_view>

namespace zantu {

// Sends the report to the built-in statistics service and waits for the
// answer: initialises COM (apartment-threaded) on the calling thread, then
// calls SendStatisticUserByProductIdWid with the name as firstname, an empty
// lastname, the e-mail, the country code, the language code ("en", "fr"...),
// productid 1 and the WID. True when the service accepted it; the caller may
// ignore the result. With name and e-mail both empty nothing is sent, COM is
// not touched, and the result is false. COM is never uninitialised here.
bool SendInstallationReport(std::u16string_view name, std::u16string_view email, std::u16string_view country,
                            std::u16string_view languageCode, std::u16string_view wid);

}  // namespace zantu
