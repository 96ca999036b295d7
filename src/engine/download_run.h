#pragma once
// The download worker's run, over its ports: a first attempt with the
// preconfigured access type, and after any internet error one more with
// direct access. An internet error is any failing WinINet call, an HTTP status
// other than 2xx, a response without a usable length, and a body shorter than
// its announced length (so an error page or a cut-off package is never taken
// as the package). A package file that cannot be opened or written fails the
// run at once, and its partial file is deleted. An address that is not an
// http:// or https:// address is not opened at all: the run fails at once with
// its message. A failed run posts WM_WIZARD_WORK_FAILED, then shows its
// message: the system's description of the error where it has one, else a
// text of the installer's own in the run's language (also for a stall, whose
// bound is the installer's). Every message text is cut to
// kMessageTextMostChars.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/download_state.h"
#include "engine/internet_port.h"
#include "engine/worker_dialog_port.h"

namespace zantu {

inline constexpr std::size_t kDownloadBlockSize = 262144;

// True when the address begins with "http://" or "https://", in any case.
bool IsDownloadAddress(std::u16string_view address);

enum class DownloadOutcome { kCompleted, kFailed, kStopped };

// The thread routine's result: 0 after a completed or failed run, 1 when it
// stopped on CancelFlag.
inline constexpr std::uint32_t kDownloadWorkerDone = 0;
inline constexpr std::uint32_t kDownloadWorkerStopped = 1;

class DownloadRun {
 public:
  // `language` (ELanguage) is that of the installer's own texts.
  DownloadRun(InternetPort& internet, DownloadState& state, WorkerDialogPort& dialog, std::u16string address,
              std::int32_t language);

  // Runs both attempts as needed, then posts WM_WIZARD_PAGE 3 (completed) or
  // reports the failure and shows the error text (failed); a stop does
  // neither.
  DownloadOutcome Run();

  // The text shown for a failed run; empty otherwise.
  const std::u16string& ErrorText() const { return error_text_; }

 private:
  enum class AttemptEnd { kDone, kInternetError, kFileError, kStopped };
  AttemptEnd RunAttempt(InternetAccess access);
  AttemptEnd InternetError(std::u16string text);
  AttemptEnd InternetError(const SystemError& error);
  AttemptEnd FileError();
  std::u16string TextOf(const SystemError& error) const;
  DownloadOutcome Fail();

  InternetPort& internet_;
  DownloadState& state_;
  WorkerDialogPort& dialog_;
  const std::u16string address_;
  const std::int32_t language_;
  std::vector<std::uint8_t> buffer_;
  std::u16string error_text_;
};

inline std::uint32_t DownloadWorkerResult(DownloadOutcome outcome) {
  return outcome == DownloadOutcome::kStopped ? kDownloadWorkerStopped : kDownloadWorkerDone;
}

}  // namespace zantu
