/*
 * Carries one installation from the downloaded package to its outcome, blocking the calling thread
 * until the installer ends. Run drives the steps in a fixed order: hold and verify the package,
 * remove earlier editions, start the installer, poll it, judge its exit code. System work and
 * dialog updates go through the ports, and each failure path reports through Fail before returning
 * its outcome.
 */
#include "engine/install_run.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "engine/install_commands.h"
#include "engine/install_messages.h"
#include "engine/install_progress.h"
#include "engine/package_kind.h"
#include "engine/worker_messages.h"

namespace zantu {

// Copying ports copies references only, so the four port objects must outlive the run.
InstallRun::InstallRun(const InstallPorts& ports, InstallSettings settings)
    : ports_(ports), settings_(std::move(settings)) {}

void InstallRun::RunAndWait(const ProcessCommand& command) {
  // A removal's result is never looked at: the edition may well be absent.
  if (auto process = ports_.processes.Start(command)) process->Wait(std::nullopt);
}

void InstallRun::RemoveEarlierEditions() {
  RunAndWait(EarlierEditionRemoval(kEarlierEditionA, RemovalForm::kShort));
  RunAndWait(EarlierEditionRemoval(kEarlierEditionB, RemovalForm::kNoRestart));
}

void InstallRun::Fail(std::u16string text) {
  // The page stops claiming that the installation goes on before the
  // message asks the user to read why.
  ports_.dialog.PostWorkFailed(kInstallWorkerPage);
  ports_.dialog.ShowMessage(text);
}

InstallOutcome InstallRun::Run() {
  WorkerDialogPort& dialog = ports_.dialog;
  dialog.RequestNextBanner();

  // Held until this routine returns, i.e. after the installer has ended.
  const std::unique_ptr<HeldPackagePort> package = ports_.packages.Hold(settings_.package_path);
  // Nothing is removed or started before this check passes, so a refused package leaves the
  // earlier editions alone.
  if (!package || !package->VerifySignature(settings_.trusted_publisher)) {
    Fail(InstallMessageText(InstallMessage::kPackageRefused, settings_.language));
    return InstallOutcome::kRefused;
  }

  RemoveEarlierEditions();

  const std::optional<std::array<std::uint8_t, 2>> first_bytes = package->FirstTwoBytes();
  const PackageKind kind = DecidePackageKind(first_bytes, package->HasMsiResource129());

  std::unique_ptr<StartedProcessPort> installer;
  if (kind == PackageKind::SetupExe) {
    installer = ports_.processes.Start(InstallCommand(kind, settings_.package_path, {}));
  } else {
    // Only these kinds receive the chosen folder; a SetupExe is given an empty one.
    const ProcessCommand install = InstallCommand(kind, settings_.package_path, settings_.folder);
    RunAndWait(EarlierEditionRemoval(kEarlierEditionA,
                                     kind == PackageKind::MsiDatabase ? RemovalForm::kNoRestart : RemovalForm::kShort));
    RunAndWait(EarlierEditionRemoval(kEarlierEditionB, RemovalForm::kNoRestart));
    installer = ports_.processes.Start(install);
  }
  if (!installer) {
    Fail(InstallMessageText(InstallMessage::kCannotStart, settings_.language));
    return InstallOutcome::kNotStarted;
  }

  dialog.ShowProgressBar();
  dialog.SetProgressPosition(0);
  dialog.SetProgressRange(0, kInstallProgressMaximum);

  std::optional<std::u16string> link_path;
  if (auto desktop = ports_.desktop.CommonDesktopFolder()) link_path = *desktop + u"\\" + kProductDesktopLinkName;

  InstallPollCounter polls;
  // Any result other than a time-out ends the loop, and the exit code then decides. An installer
  // that ends within the first 50 ms is never counted as a poll.
  while (installer->Wait(kInstallPollMs) == WaitResult::kTimedOut) {
    const InstallPollCounter::Poll poll = polls.OnPoll();
    // The position is the plain poll count, so it passes the range's 140 from the 141st poll on.
    dialog.SetProgressPosition(poll.position);
    if (poll.next_banner) dialog.RequestNextBanner();
    if (link_path) ports_.desktop.DeleteLink(*link_path);
  }

  const std::optional<std::uint32_t> exit_code = installer->ExitCode();
  // Testing exit_code first keeps an empty one from being dereferenced.
  const bool succeeded = exit_code && std::find(std::begin(kInstallerSuccessCodes), std::end(kInstallerSuccessCodes),
                                                *exit_code) != std::end(kInstallerSuccessCodes);
  if (!succeeded) {
    // No exit code at all is reported like a failure whose code is unknown.
    constexpr std::uint32_t kUnknownExitCode = 0xFFFFFFFFu;
    // An unknown code appears in the message as 4294967295.
    Fail(
        InstallMessageText(InstallMessage::kInstallerFailed, settings_.language, exit_code.value_or(kUnknownExitCode)));
    return InstallOutcome::kFailed;
  }
  // An installer that ends after 20 polls leaves the bar at 20, so success fills it here.
  dialog.SetProgressPosition(kInstallProgressMaximum);
  dialog.PostPage(kPageAfterInstallation);
  return InstallOutcome::kDone;
}

}  // namespace zantu
