/*
 * Drives the wizard's dialog from its first page to its end. HandleMessage sorts the messages;
 * clicks go on to OnCommand, where DecideWayOut turns a way out into an action for CarryOut, and
 * page moves end in ShowPage, which stores page_ and runs the actions listed for that page. The
 * workers get the dialog's window handle and share download_state_ with it. OnInitDialog has to
 * bind the controls before other code works through them. Once finishing_ is set, clicks that are
 * not ways out are dropped.
 */
#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <objbase.h>

#include <iterator>
#include <tuple>
#include <vector>

#include "config/build_settings.h"
#include "config/distribution_block_win.h"
#include "config/product_names.h"
#include "config/product_settings.h"
#include "engine/download_worker_win.h"
#include "engine/install_worker_win.h"
#include "engine/package_file_win.h"
#include "engine/worker_messages.h"
#include "finish/finish_monitoring.h"
#include "finish/finish_ports_win.h"
#include "finish/option_settings.h"
#include "lang/dialog_controls_win.h"
#include "platform/win/message_box_win.h"
#include "platform/win/shell_open_win.h"
#include "platform/win/startup_marks_win.h"
#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"
#include "res/resource.h"
#include "wizard/folder_messages.h"
#include "wizard/install_folder.h"
#include "wizard/install_folder_check_win.h"
#include "wizard/installed_product_detection.h"
#include "wizard/language_choice.h"
#include "wizard/main_dlg_win.h"
#include "wizard/page_sequence.h"
#include "wizard/wizard_shell_win.h"

namespace zantu {

namespace {

constexpr auto& kWindowTitle = product_names::kWizardTitle;
constexpr char16_t kCloseBoxQuestion[] = u"Do you want to exit?";
constexpr char16_t kDefaultCountry[] = u"US";
constexpr UINT kQuestionBox = MB_YESNO | MB_ICONQUESTION;
// Windows uses the low four bits of a system command itself, so they are cut off before the
// comparison: 0xF063 becomes 0xF060, which is SC_CLOSE.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

// The licence box's place on the licence and folder page, client pixels.
constexpr RECT kLicenceRect = {73, 227, 420, 377};

// IDC_ACCEPT is not among them, because its tick comes from accept_ through PushDialogData.
constexpr int kOptionBoxes[] = {IDC_OPTION_SHORTCUT, IDC_OPTION_TRAY, IDC_OPTION_MONITORING, IDC_OPTION_UPDATES};
// The check boxes that show the focus cue in the keyboard mode.
constexpr int kCueBoxes[] = {IDC_ACCEPT, IDC_OPTION_SHORTCUT, IDC_OPTION_TRAY, IDC_OPTION_MONITORING,
                             IDC_OPTION_UPDATES};

static_assert(WM_WIZARD_PAGE == WM_USER + 1);

// Moves the button only: with SWP_NOSIZE the two zeros are not taken as a size, and the stacking
// order stays for ApplyPageTable to change where two buttons share a place.
void PlaceButton(HWND button, ButtonPoint at) {
  SetWindowPos(button, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// The language manager's pointer is kept and used without a null check, so it must not be null and
// must stay valid as long as the dialog uses it. The dialog registers itself here, before its
// window exists.
CMainDlg::CMainDlg(RegistryPort& registry, AsLanguage_Manager* language_manager)
    : ModalDialog(IDD_MAIN_DIALOG),
      registry_(registry),
      language_manager_(language_manager),
      download_state_(CreateDownloadState()) {
  icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MAINFRAME));
  distribution_.country_code = kDefaultCountry;
  language_manager_->Add_Multilanguage(this);
}

// Whichever way the wizard ended, the package is not left behind.
CMainDlg::~CMainDlg() { download_state_->RemovePackage(); }

// An empty result passes the message on unanswered, as for WM_PAINT while the window is not
// minimised and for system commands other than SC_CLOSE. Owner-draw messages are routed first, and
// one that is taken there does not reach the switch.
std::optional<INT_PTR> CMainDlg::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT routed = 0;
  if (RouteOwnerDraw(hwnd(), message, wparam, lparam, &routed)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_WIZARD_PAGE:
      ShowPage(static_cast<int>(wparam));
      // Answered here, so the dialog manager never takes it for DM_SETDEFID.
      return Answer(0);
    case WM_WIZARD_NEXT_BANNER:
      banner_.ShowNextBoardItem();
      return Answer(0);
    case WM_WIZARD_INSTALL_ENDED:
      // StartInstallWorker disabled Cancel and the close box. They are enabled before the focus is
      // looked after, because a disabled button cannot take it.
      OfferWaysOut(true);
      KeepFocusOnThePage();
      return Answer(0);
    case WM_WIZARD_WORK_FAILED:
      ShowWorkFailed(static_cast<int>(wparam));
      return Answer(0);
    case WM_SETTINGCHANGE:
      // The keyboard preference or the screen reader may have changed.
      ReadKeyboardMode(true);
      return std::nullopt;
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam));
      return TRUE;
    case WM_SYSCOMMAND:
      if (OnSysCommand(wparam)) return TRUE;
      return std::nullopt;
    case WM_QUERYDRAGICON:
      // One of the few messages whose answer is the dialog procedure's own
      // return value, not DWLP_MSGRESULT.
      return reinterpret_cast<INT_PTR>(icon_);
    case WM_ERASEBKGND:
      PaintBackground(reinterpret_cast<HDC>(wparam));
      // TRUE tells Windows that the background is done, so it does not fill it with the default
      // brush over the painted page.
      return Answer(TRUE);
    case WM_PAINT:
      if (PaintMinimised()) return TRUE;
      return std::nullopt;
    case WM_NCHITTEST:
      return Answer(HitTest(wparam, lparam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return ControlColour(message, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    default:
      return std::nullopt;
  }
}

// ---------------------------------------------------------------------------
// Initialisation

BOOL CMainDlg::OnInitDialog() {
  StartupMark("dialog created");
  BindControls();
  StartupMark("controls bound");
  // Set before ApplyDistributionBlock works on the same structure, so that the default cannot
  // overwrite anything put there by the block.
  distribution_.package_address = settings::kDefaultDownloadAddress;
  if (!licence_.Create(hwnd(), IDC_LICENCE, kLicenceRect))
    Trace(u"the licence box could not be made: the licence page shows no text", GetLastError());
  // This has to follow the making of the licence box. SetTabStop does nothing without a window,
  // and a later reading that finds the same mode returns before applying it, so the box would stay
  // out of Tab's reach.
  ReadKeyboardMode(false);
  AttachAccessibleNames();
  StartupMark("licence box made, keyboard mode read, screen-reader names attached");

  SetWindowTextW(hwnd(), Wide(kWindowTitle));
  SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));

  // The licence counts as accepted from the start, and PushDialogData ticks the box to match.
  accept_ = TRUE;
  PushDialogData();

  (void)ReadDistributionBlock(distribution_entries_);  // it traces why no block counts
  ApplyDistributionBlock(distribution_entries_, registry_, distribution_);
  StartupMark("distribution block read and applied");

  LoadImages();
  StartupMark("background and page images loaded");
  Apply_Language(ELanguage_None);
  StartupMark("licence streamed, texts set");
  ProposeDefaultFolder();
  StartupMark("folder proposed");
  ShowPage(FirstPage(DetectInstalledProduct(registry_)));
  StartupMark("earlier installation looked for, first page chosen");
  ApplyControlSettings();
  StartupMark("fonts, label styles and button images set");
  language_manager_->Save_Language(language_manager_->Get_Current_Language());
  AddCountryItems(country_);
  StartupMark("language stored, country list filled");
  SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  StartupMark("made topmost");
  GiveCloseBoxImages();
  CheckAllOptions();
  // Apartment-threaded COM for the shell's folder browser and links, until
  // the dialog object goes.
  com_.emplace();
  StartupMark("dialog initialised");
  // TRUE leaves it to the dialog manager to set the first focus.
  return TRUE;
}

void CMainDlg::BindControls() {
  // AttachDlgItem traces a control it cannot attach; the page goes on without it.
  const HWND dialog = hwnd();
  (void)next_.AttachDlgItem(dialog, IDC_NEXT);
  (void)back_.AttachDlgItem(dialog, IDC_BACK);
  (void)cancel_.AttachDlgItem(dialog, IDC_CANCEL_BUTTON);
  (void)browse_.AttachDlgItem(dialog, IDC_BROWSE);
  (void)help_.AttachDlgItem(dialog, IDC_HELP_BUTTON);
  (void)close_box_.AttachDlgItem(dialog, IDC_CLOSE_BOX);
  // An object's index is its link to its table row here and for the labels below.
  // ApplyControlSettings gives language_buttons_[i] the images of kLanguageButtons[i], and Label
  // looks an id up in kLabelSettings to find labels_[i], so the order must be the same everywhere.
  for (std::size_t i = 0; i < kLanguageButtons.size(); ++i)
    (void)language_buttons_[i].AttachDlgItem(dialog, kLanguageButtons[i].control_id);
  for (std::size_t i = 0; i < kLabelSettings.size(); ++i) (void)labels_[i].AttachDlgItem(dialog, kLabelSettings[i].id);
  (void)progress_.AttachDlgItem(dialog, IDC_PROGRESS);
  (void)banner_.AttachDlgItem(dialog, IDC_BANNER);
  (void)country_.AttachDlgItem(dialog, IDC_COUNTRY);
  // The two arrays are walked with one index, so a box added to kCueBoxes needs another element in
  // check_boxes_.
  static_assert(std::size(kCueBoxes) == std::tuple_size_v<decltype(check_boxes_)>);
  for (std::size_t i = 0; i < check_boxes_.size(); ++i) (void)check_boxes_[i].AttachDlgItem(dialog, kCueBoxes[i]);
}

void CMainDlg::ProposeDefaultFolder() {
  const std::optional<std::u16string> program_files = ProgramFilesFolder();
  // Without a Program Files folder nothing is proposed: the folder box, install_folder_ and the
  // registry stay as they are. Otherwise all three get the same path.
  if (!program_files) return;
  const std::u16string folder = DefaultInstallFolder(*program_files);
  SetDlgItemTextW(hwnd(), IDC_FOLDER, Wide(folder));
  install_folder_ = folder;
  (void)SaveInstallFolder(registry_, folder);  // a failed write is traced by WinRegistry
}

void CMainDlg::CheckAllOptions() {
  // CheckDlgButton causes no BN_CLICKED, so ticking the boxes does not bring OnCommand into play
  // and the tray and update options are applied by hand below. The shortcut and monitoring boxes
  // are read by ReadFinishChoices at the end.
  for (const int box : kOptionBoxes) CheckDlgButton(hwnd(), box, BST_CHECKED);
  ApplyTrayIconOption();
  ApplyUpdateCheckOption();
}

// ---------------------------------------------------------------------------
// Page routines

void CMainDlg::ShowPage(int n) {
  // A number without a dispatch changes nothing. The dispatch carries two page numbers: table_page
  // selects the controls and actions, while stored_page is what page_ remembers and what Next and
  // Back count from.
  const std::optional<PageDispatch> dispatch = DispatchPage(n);
  if (!dispatch) return;
  // A refused folder stops the move before page_ changes, so the user stays on the present page
  // and can correct the entry.
  if (dispatch->table_page == kInstallationPage && !ConfirmInstallFolder()) return;
  // Stored first: the background painting of the page's invalidation reads it.
  page_ = dispatch->stored_page;
  // The finish runs no page actions and places no focus, because RunFinishStep ends the dialog.
  if (dispatch->routine == PageRoutine::kFinish) {
    RunFinishStep();
    return;
  }
  const PageSpec* spec = FindPageSpec(dispatch->table_page);
  if (!spec) return;
  // The actions run in the order the page lists them. The focus comes last, since they decide
  // which controls are visible and enabled and so able to take it.
  for (const PageAction action : spec->Actions()) RunPageAction(*spec, action);
  PlaceFocusOnPage(*spec);
}

void CMainDlg::RunPageAction(const PageSpec& spec, PageAction action) {
  switch (action) {
    case PageAction::kApplyTable:
      ApplyPageTable(spec);
      break;
    case PageAction::kPushData:
      PushDialogData();
      break;
    case PageAction::kRedraw:
      // RDW_UPDATENOW paints before the next action runs, whereas kInvalidate only marks the
      // window and leaves the painting to a later WM_PAINT.
      RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      break;
    case PageAction::kAddDownloadBanners:
      AddBanners(kDownloadBanners);
      break;
    case PageAction::kInvalidate:
      InvalidateRect(hwnd(), nullptr, TRUE);
      break;
    case PageAction::kStartDownloadWorker:
      StartDownloadWorker();
      break;
    case PageAction::kRefreshDiskSpace:
      UpdateDiskSpace();
      break;
    case PageAction::kResetInstallBanners:
      // AddBanners only adds, so without this the download page's items would stay on the board
      // together with the new ones.
      banner_.RemoveAllBoardItems();
      AddBanners(kInstallBanners);
      break;
    case PageAction::kSaveInstallFolder:
      (void)SaveInstallFolder(registry_, install_folder_);  // a failed write is traced by WinRegistry
      break;
    case PageAction::kProgressToZero:
      SendMessageW(progress_.hwnd(), PBM_SETPOS, 0, 0);
      break;
    case PageAction::kStartInstallWorker:
      StartInstallWorker();
      break;
    case PageAction::kSetFinishSkipCaptions:
      // These captions go straight to the two buttons. Apply_Language also sets the texts of both,
      // so a language switch after this point would replace them.
      SetWindowTextW(next_.hwnd(), Wide(language_manager_->Get_Text(ELI_Finish)));
      SetWindowTextW(cancel_.hwnd(), Wide(language_manager_->Get_Text(ELI_Skip)));
      break;
    case PageAction::kFocusEmail:
      SetFocus(GetDlgItem(hwnd(), IDC_EMAIL));
      break;
  }
}

void CMainDlg::ApplyPageTable(const PageSpec& spec) {
  for (std::size_t group = 0; group < kControlGroupCount; ++group) {
    const auto which = static_cast<ControlGroup>(group);
    const Visibility visibility = spec.VisibilityOf(which);
    // An unchanged group stays as the page before left it, so what is visible can depend on the
    // way the user came.
    if (visibility == Visibility::kUnchanged) continue;
    if (which == ControlGroup::kLanguageButtons) {
      ShowLanguageButtons(visibility == Visibility::kShow);
      continue;
    }
    for (const int id : ControlsOf(which))
      ShowWindow(GetDlgItem(hwnd(), id), visibility == Visibility::kShow ? SW_SHOW : SW_HIDE);
  }
  // The table's values replace whatever state the buttons had, including the one OnAcceptClicked
  // gave Next.
  EnableWindow(next_.hwnd(), spec.next_enabled);
  EnableWindow(back_.hwnd(), spec.back_enabled);
  // A page without a placement leaves the three buttons where an earlier page put them.
  if (!spec.placement) return;
  PlaceButton(cancel_.hwnd(), spec.placement->cancel);
  PlaceButton(back_.hwnd(), spec.placement->back);
  PlaceButton(next_.hwnd(), spec.placement->next);
  // Where Cancel ("Skip") shares the disabled Back button's slot it must be
  // the one drawn and clicked: stack it above Back, which then also stops
  // drawing over it.
  if (spec.placement->cancel == spec.placement->back) {
    SetWindowPos(cancel_.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowLongPtrW(back_.hwnd(), GWL_STYLE, GetWindowLongPtrW(back_.hwnd(), GWL_STYLE) | WS_CLIPSIBLINGS);
  }
}

void CMainDlg::ShowLanguageButtons(bool show) {
  for (const int id : ControlsOf(ControlGroup::kLanguageButtons))
    ShowWindow(GetDlgItem(hwnd(), id), show ? SW_SHOW : SW_HIDE);
}

void CMainDlg::AddBanners(std::span<const PageBanner> banners) {
  for (const PageBanner& banner : banners)
    banner_.AddBoardItem(banner.picture, language_manager_->Get_Text(banner.title),
                         language_manager_->Get_Text(banner.text1), language_manager_->Get_Text(banner.text2));
}

void CMainDlg::StartDownloadWorker() {
  // The zantu:: is needed: the bare name would find this member function, not the free function
  // that starts the worker.
  zantu::StartDownloadWorker(
      {hwnd(), distribution_.package_address, download_state_, language_manager_->Text_Language()});
}

void CMainDlg::StartInstallWorker() {
  InstallJob job;
  job.dialog = hwnd();
  job.state = download_state_;
  job.language = language_manager_->Text_Language();
  // Moment loads this same flag, which is how DecideWayOut learns whether the installer is
  // running.
  job.running = installer_running_;
  job.folder = install_folder_;
  // Leaving while an earlier edition is removed or the package installs could
  // leave no edition at all: the ways out wait for the worker's end.
  OfferWaysOut(false);
  // With no worker running, no end of work will be reported to enable the buttons again, so a
  // failed start does it here.
  if (!zantu::StartInstallWorker(std::move(job))) OfferWaysOut(true);
}

void CMainDlg::OfferWaysOut(bool offered) {
  // A worker's end reported after the finish has begun must not enable the buttons that
  // BeginFinishing disabled.
  if (finishing_) return;
  EnableWindow(cancel_.hwnd(), offered ? TRUE : FALSE);
  EnableWindow(close_box_.hwnd(), offered ? TRUE : FALSE);
}

void CMainDlg::RunFinishStep() {
  BeginFinishing();
  WinFinishPorts finish(hwnd(), registry_, *language_manager_);
  // The choices are read from the controls, so this must come before EndDialog.
  RunFinish(ReadFinishChoices(), finish.ports(), {distribution_entries_, distribution_});
  EndDialog(0);
}

FinishChoices CMainDlg::ReadFinishChoices() const {
  // The folder is install_folder_, the path last proposed or confirmed, and not the present text
  // of the folder box.
  return {ItemText(IDC_NAME), ItemText(IDC_EMAIL), install_folder_, IsChecked(IDC_OPTION_SHORTCUT),
          IsChecked(IDC_OPTION_MONITORING)};
}

// ---------------------------------------------------------------------------
// Commands and the ways out

void CMainDlg::BeginFinishing() {
  finishing_ = true;
  for (const HWND button : {next_.hwnd(), back_.hwnd(), cancel_.hwnd(), close_box_.hwnd()}) EnableWindow(button, FALSE);
}

void CMainDlg::OnCommand(int id, int code) {
  // Buttons that notify also report focus changes under their own id; only a
  // click is a command. The hidden language button and the help command do
  // nothing.
  if (code != BN_CLICKED) return;
  // Ways out are looked up before finishing_ is tested, because DecideWayOut gets that flag in the
  // moment and makes its own decision about it.
  if (const std::optional<WayOut> way = WayOutOfCommand(id)) {
    CarryOut(DecideWayOut(*way, Moment()), id);
    return;
  }
  // Once the finish has begun, nothing starts anything any more: a click that
  // arrives while it waits (or queued behind it) is dropped.
  if (finishing_) return;
  switch (id) {
    case IDC_ACCEPT:
      OnAcceptClicked();
      break;
    case IDC_BROWSE:
      OnBrowse();
      break;
    case IDC_HELP_BUTTON:
      OpenHelpPage();
      break;
    case IDC_OPTION_SHORTCUT:
      ApplyDesktopShortcutOption();
      break;
    case IDC_OPTION_TRAY:
      ApplyTrayIconOption();
      break;
    case IDC_OPTION_MONITORING:
      ApplyMonitoringOption();
      break;
    case IDC_OPTION_UPDATES:
      ApplyUpdateCheckOption();
      break;
    default:
      break;
  }
}

// Built anew at each call, so a decision rests on the page and the installer's state at that
// instant.
WizardMoment CMainDlg::Moment() const { return {page_, finishing_, installer_running_->load(), keyboard_mode_}; }

// A message box runs its own message loop, so the page or the installer's state may change while a
// question is open. A yes therefore goes through DecideWayOut again as a confirmed way out with a
// new moment, and this method calls itself with the result.
void CMainDlg::CarryOut(WayOutAction action, int id) {
  switch (action) {
    case WayOutAction::kNothing:
    case WayOutAction::kPressButton:  // the picture button presses itself
      break;
    case WayOutAction::kNextPage:
      OnNext();
      break;
    case WayOutAction::kPreviousPage:
      OnBack();
      break;
    case WayOutAction::kChooseLanguage:
      OnLanguageButton(id);
      break;
    case WayOutAction::kCancelPath:
      CancelWizard(false);
      break;
    case WayOutAction::kSkip:
      CancelWizard(true);
      break;
    case WayOutAction::kAskExitQuestion:
      if (MessageBoxW(hwnd(), Wide(language_manager_->Get_Text(ELI_Exit_Question)),
                      Wide(language_manager_->Get_Text(ELI_Exit_Caption)), kQuestionBox) == IDYES)
        CarryOut(DecideWayOut(WayOut::kSystemCloseConfirmed, Moment()), id);
      break;
    case WayOutAction::kAskCloseBoxQuestion:
      if (AppMessageBox(hwnd(), kCloseBoxQuestion, kQuestionBox) == IDYES)
        CarryOut(DecideWayOut(WayOut::kCloseBoxConfirmed, Moment()), id);
      break;
    case WayOutAction::kEndAtOnce:
      EndDialog(IDCANCEL);
      break;
  }
}

void CMainDlg::OnNext() { ShowPage(NextPageNumber(page_)); }

void CMainDlg::OnBack() { ShowPage(PreviousPageNumber(page_)); }

void CMainDlg::CancelWizard(bool finish_without_report) {
  // The cancel signal goes out first, so the download has been told to stop by the time its file
  // is closed.
  SignalCancel();
  // Closes PackageFile, and deletes the package while it is incomplete.
  download_state_->DiscardIncompletePackage();
  if (finish_without_report) {
    // Skip: the installation is finished without the report.
    BeginFinishing();
    WinFinishPorts finish(hwnd(), registry_, *language_manager_);
    RunSkip(ReadFinishChoices(), finish.ports(), {distribution_entries_, distribution_});
  }
  EndDialog(0);
}

// Besides giving the signal, this records in the registry the page the user left from, so page_
// must still hold that page.
void CMainDlg::SignalCancel() {
  download_state_->SignalCancel();
  // A failed write is traced by WinRegistry.
  (void)SaveProductDword(registry_, product_settings::kMainDlgMode, static_cast<std::uint32_t>(page_));
}

bool CMainDlg::OnSysCommand(WPARAM command) {
  if ((command & kSystemCommandMask) != SC_CLOSE) return false;
  // Only kChooseLanguage uses the id, so 0 will do. The command counts as handled even when the
  // user answers no; passed on, SC_CLOSE would lead to a WM_CLOSE.
  CarryOut(DecideWayOut(WayOut::kSystemClose, Moment()), 0);
  return true;
}

void CMainDlg::OnLanguageButton(int id) {
  const std::optional<ELanguage> language = LanguageForButton(id);
  if (!language) return;
  // Switched before the page turns, so that texts the next page's actions take from the language
  // manager are in the chosen language.
  language_manager_->Switch_Language(*language);
  OnNext();
}

// ---------------------------------------------------------------------------
// The input pages

void CMainDlg::OnAcceptClicked() {
  // Brings accept_ up to date with the click. Otherwise the next PushDialogData would put the box
  // back to its old state.
  PullDialogData();
  EnableWindow(next_.hwnd(), accept_ != FALSE);
}

bool CMainDlg::ConfirmInstallFolder() {
  const std::u16string typed = ItemText(IDC_FOLDER);
  const std::optional<std::u16string> folder = CanonicalInstallFolder(typed);
  // A refusal leaves install_folder_ with its earlier path and the typed text in the box.
  if (!folder) {
    AppMessageBox(hwnd(), RefusedFolderText(language_manager_->Get_Current_Language()), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // Written back only when it differs from the typed text, so the box shows the very path that is
  // stored in install_folder_.
  if (*folder != typed) SetDlgItemTextW(hwnd(), IDC_FOLDER, Wide(*folder));
  install_folder_ = *folder;
  return true;
}

void CMainDlg::OnBrowse() {
  // Browsing fills in the box only; install_folder_ follows when ConfirmInstallFolder accepts the
  // text. Without a choice the text stays, and the disk space is still worked out again.
  if (const std::optional<std::u16string> chosen = BrowseForFolder(hwnd()))
    SetDlgItemTextW(hwnd(), IDC_FOLDER, Wide(BrowsedInstallFolder(*chosen)));
  UpdateDiskSpace();
}

void CMainDlg::UpdateDiskSpace() {
  // The volume comes from the text in the box, so the figures follow a folder that is not
  // confirmed yet. They are kept in space_, from which PushDialogData can show them again.
  UpdateDiskSpaceTexts(VolumeFreeBytes(VolumeRoot(ItemText(IDC_FOLDER))), Units(), space_);
  Label(IDC_SPACE_REQUIRED).SetCaption(space_.required);
  Label(IDC_SPACE_AVAILABLE).SetCaption(space_.available);
}

void CMainDlg::OpenHelpPage() { ShellOpen(hwnd(), settings::kHelpWebAddress); }

void CMainDlg::ApplyTrayIconOption() { zantu::ApplyTrayIconOption(registry_, IsChecked(IDC_OPTION_TRAY)); }

void CMainDlg::ApplyUpdateCheckOption() { zantu::ApplyUpdateCheckOption(registry_, IsChecked(IDC_OPTION_UPDATES)); }

void CMainDlg::ApplyDesktopShortcutOption() {
  WinDesktopLink desktop(hwnd());
  zantu::ApplyDesktopShortcutOption(IsChecked(IDC_OPTION_SHORTCUT), install_folder_, desktop);
}

void CMainDlg::ApplyMonitoringOption() {
  zantu::ApplyMonitoringOption(registry_, IsChecked(IDC_OPTION_MONITORING), install_folder_);
}

void CMainDlg::PushDialogData() {
  CheckDlgButton(hwnd(), IDC_ACCEPT, accept_ ? BST_CHECKED : BST_UNCHECKED);
  Label(IDC_SPACE_AVAILABLE).SetCaption(space_.available);
  Label(IDC_SPACE_REQUIRED).SetCaption(space_.required);
}

// The reverse of PushDialogData, over the same three values. A value added to one belongs in the
// other too, or a push would bring back an old state.
void CMainDlg::PullDialogData() {
  accept_ = static_cast<BOOL>(IsDlgButtonChecked(hwnd(), IDC_ACCEPT));
  space_.available = ItemText(IDC_SPACE_AVAILABLE);
  space_.required = ItemText(IDC_SPACE_REQUIRED);
}

// ---------------------------------------------------------------------------
// Apply_Language and its port

void CMainDlg::Apply_Language(int language) { ApplyLanguage(language, *this); }

// A picture that cannot be loaded is traced by LoadFromResource, and the old
// one stays.
void CMainDlg::LoadHeadingImages(const HeadingImages& images) {
  (void)Image(DialogImage::kHeadingDownload).LoadFromResource(nullptr, images.download);
  (void)Image(DialogImage::kHeadingInstallation).LoadFromResource(nullptr, images.installation);
  (void)Image(DialogImage::kHeadingFolder).LoadFromResource(nullptr, images.licence_folder);
  (void)Image(DialogImage::kHeadingContact).LoadFromResource(nullptr, images.contact);
}

bool CMainDlg::LoadLicence(int rtf_resource) {
  const std::optional<std::vector<std::uint8_t>> document = CopyRtfResource(nullptr, rtf_resource);
  // Without the resource the box keeps the text it has, and the caller learns of it from the
  // result.
  if (!document) return false;
  licence_.StreamRtf(*document);
  return true;
}

void CMainDlg::SetText(int language, int control_id) {
  WinDialogControls controls(hwnd());
  language_manager_->Set_Text(controls, language, control_id);
}

// ---------------------------------------------------------------------------
// Helpers

std::u16string CMainDlg::ItemText(int id) const { return WindowText(GetDlgItem(hwnd(), id)); }

bool CMainDlg::IsChecked(int id) const { return IsDlgButtonChecked(hwnd(), id) == BST_CHECKED; }

// Only ids with a row in kLabelSettings have a label. Any other id throws, so a new skinned label
// needs its row before it is used here.
CLabel& CMainDlg::Label(int id) {
  for (std::size_t i = 0; i < kLabelSettings.size(); ++i)
    if (kLabelSettings[i].id == id) return labels_[i];
  throw AException(lang_error::kNoSuchControl, u"CMainDlg::Label");
}

SpaceUnits CMainDlg::Units() const {
  // Fetched at each call, so the units are in the language in force when the figures are written.
  return {language_manager_->Get_Text(ELI_Unit_MB), language_manager_->Get_Text(ELI_Unit_GB)};
}

}  // namespace zantu
