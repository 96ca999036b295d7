#pragma once
// The installation report the finish sequence sends when the user gave a name
// or an e-mail address.
#include <string_view>

#include "config/network_bounds.h"

namespace zantu {

// Sends the report to the built-in statistics service: calls
// SendStatisticUserByProductIdWid with the name as firstname, an empty
// lastname, the e-mail, the country code, the language code ("en", "fr"...),
// productid 1 and the WID. The exchange runs on a thread of its own (with COM
// initialised apartment-threaded there); the calling window thread waits for
// it at most bounds.report_deadline_ms, handling its messages meanwhile but
// dropping keyboard and mouse input. At most bounds.soap_answer_bytes of the
// answer are read. True when the service accepted the report within the
// deadline; the caller may ignore the result. Without a name and an e-mail
// (ReportWanted) nothing is sent and the result is false. A report still
// running at the deadline is abandoned: it touches nothing but its own copies
// of the texts.
bool SendInstallationReport(std::u16string_view name, std::u16string_view email, std::u16string_view country,
                            std::u16string_view language_code, std::u16string_view wid, const NetworkBounds& bounds);

}  // namespace zantu
