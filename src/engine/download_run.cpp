#include "engine/download_run.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/content_length.h"
#include "engine/download_messages.h"
#include "engine/download_progress.h"
#include "engine/worker_messages.h"

namespace zantu {

namespace {

constexpr std::uint32_t kFirstSuccessStatus = 200;
constexpr std::uint32_t kFirstNonSuccessStatus = 300;

// The progress control counts in 32-bit units; it gets the low 32 bits, as the
// range does.
std::int32_t Low32(std::uint64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsDownloadAddress(std::u16string_view address) {
  return StartsWithIgnoringCase(address, u"http://") || StartsWithIgnoringCase(address, u"https://");
}

DownloadRun::DownloadRun(InternetPort& internet, DownloadState& state, WorkerDialogPort& dialog, std::u16string address,
                         std::int32_t language)
    : internet_(internet),
      state_(state),
      dialog_(dialog),
      address_(std::move(address)),
      language_(language),
      buffer_(kDownloadBlockSize) {}

DownloadOutcome DownloadRun::Run() {
  if (!IsDownloadAddress(address_)) {
    // WinINet would try other schemes (ftp://, file://...) in ways of its own,
    // some of which wait without a bound.
    error_text_ = UnsupportedAddressErrorText(language_);
    return Fail();
  }
  AttemptEnd end = RunAttempt(InternetAccess::kPreconfigured);
  if (end == AttemptEnd::kInternetError) {
    error_text_.clear();
    end = RunAttempt(InternetAccess::kDirect);
  }
  switch (end) {
    case AttemptEnd::kDone:
      dialog_.PostPage(kPageAfterDownload);
      return DownloadOutcome::kCompleted;
    case AttemptEnd::kStopped:
      return DownloadOutcome::kStopped;
    case AttemptEnd::kInternetError:
    case AttemptEnd::kFileError:
      break;
  }
  // A server's reason phrase or response text may be of any length.
  error_text_ = CutMessageText(std::move(error_text_));
  return Fail();
}

DownloadOutcome DownloadRun::Fail() {
  // The page stops claiming that the download goes on before the message
  // asks the user to read why.
  dialog_.PostWorkFailed(kDownloadWorkerPage);
  dialog_.ShowMessage(error_text_);
  return DownloadOutcome::kFailed;
}

std::u16string DownloadRun::TextOf(const SystemError& error) const {
  // The stall bound is the installer's own, and the system's text for its
  // code would not say what was waited for.
  if (error.code == kInternetTimeoutCode) return NoResponseErrorText(language_);
  if (error.text.empty()) return UnknownErrorText(language_, error.code);
  return error.text;
}

DownloadRun::AttemptEnd DownloadRun::InternetError(std::u16string text) {
  state_.ClosePackageFile();
  error_text_ = std::move(text);
  return AttemptEnd::kInternetError;
}

DownloadRun::AttemptEnd DownloadRun::InternetError(const SystemError& error) { return InternetError(TextOf(error)); }

DownloadRun::AttemptEnd DownloadRun::FileError() {
  error_text_ = TextOf(state_.LastFileError());
  state_.DeletePackageFile();
  return AttemptEnd::kFileError;
}

DownloadRun::AttemptEnd DownloadRun::RunAttempt(InternetAccess access) {
  std::fill(buffer_.begin(), buffer_.end(), std::uint8_t{0});

  std::unique_ptr<InternetSessionPort> session = internet_.OpenSession(access);
  if (!session) return InternetError(internet_.LastError());
  dialog_.DisableNext();
  dialog_.RequestNextBanner();

  // Declared after the session, so on an early return it is closed first.
  std::unique_ptr<InternetFilePort> file = session->OpenUrl(address_, kPackageUrlFlags);
  if (!file) return InternetError(internet_.LastError());

  const std::optional<std::uint32_t> status = file->StatusCode();
  if (!status) return InternetError(internet_.LastError());
  if (*status < kFirstSuccessStatus || *status >= kFirstNonSuccessStatus) {
    return InternetError(HttpStatusErrorText(language_, *status, file->StatusText()));
  }
  std::optional<std::uint64_t> total;
  if (const auto header = file->ContentLengthHeader()) total = ParseContentLength(*header);
  if (!total) return InternetError(MissingLengthErrorText(language_));

  dialog_.SetProgressRange(0, Low32(*total));
  dialog_.SetProgressPosition(0);

  switch (state_.OpenPackageFile()) {
    case DownloadState::OpenResult::kOpened:
      break;
    case DownloadState::OpenResult::kCancelled:
      return AttemptEnd::kStopped;
    case DownloadState::OpenResult::kFailed:
      return FileError();
  }

  DownloadBannerRule banners;
  std::uint64_t received = 0;
  for (;;) {
    const std::optional<std::size_t> count = file->Read(buffer_);
    if (!count) return InternetError(internet_.LastError());
    if (*count == 0) break;
    // Stops before the block is written; the cancel path closes and deletes
    // the file.
    if (state_.CancelRequested()) return AttemptEnd::kStopped;
    received += *count;
    dialog_.SetProgressPosition(Low32(received));
    // kNotOpen: the cancel path closed the file after the check above; the
    // next read's check stops the worker.
    if (state_.WritePackageFile(std::span(buffer_).first(*count)) == DownloadState::WriteResult::kFailed) {
      return FileError();
    }
    if (banners.OnBlockEnd(received, *total)) dialog_.RequestNextBanner();
  }
  if (received < *total) return InternetError(TruncatedBodyErrorText(language_, received, *total));

  state_.ClosePackageFile();
  file.reset();
  session.reset();
  state_.SetDownloadComplete(!state_.CancelRequested());
  return AttemptEnd::kDone;
}

}  // namespace zantu
