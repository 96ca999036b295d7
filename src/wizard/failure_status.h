#pragma once
// What the status line of the download page (label 1031) or of the
// installation page (label 1038) says once its worker has failed: that the
// work has stopped, and how to leave. In the five languages, beside the text
// catalogue.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zantu {

enum class FailedWork : std::uint8_t { kDownload, kInstallation };

// The work of a worker's page (kDownloadPage, kInstallationPage); nullopt for
// any other page.
std::optional<FailedWork> FailedWorkOfPage(std::int32_t page);

// The status label that shows it.
int StatusLabelOf(FailedWork work);

// The text in the language (ELanguage; 0 or any other number gives English),
// naming the Cancel button by its caption.
std::u16string FailureStatusText(FailedWork work, std::int32_t language, std::u16string_view cancel_caption);

}  // namespace zantu
