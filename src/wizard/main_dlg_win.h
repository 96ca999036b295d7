#pragma once
// The wizard: one modal dialog on template 102 whose pages are groups of its
// controls. Its state is the current page, whether the finish has begun, the
// keyboard mode, the distribution block as read at start, the destination
// folder and the input pages' data, and, shared with the workers, the
// download's state and the installer's running flag. ShowPage runs a page's
// routine from the page table, the workers of pages 2 and 4 report back with
// window messages, and the ways out are Cancel (the cancel path), the
// system's close command (confirmed, then the cancel path) and the small
// close box (confirmed, then ended at once), each decided by DecideWayOut.
// Where Windows says the user relies on the keyboard or a screen reader, the
// keyboard mode lets the keys press the picture buttons and shows the focus;
// every control tells a screen reader what it is, in every mode.
#include <windows.h>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/distribution_block.h"
#include "controls/banner_board_win.h"
#include "controls/focus_cue_check_box_win.h"
#include "controls/icon_combo_box_win.h"
#include "controls/label_win.h"
#include "controls/png_button_win.h"
#include "controls/smart_bitmap_win.h"
#include "controls/text_progress_ctrl_win.h"
#include "engine/download_state.h"
#include "finish/finish_runner.h"
#include "lang/language_manager.h"
#include "lang/multilanguage.h"
#include "platform/registry_port.h"
#include "platform/win/accessible_windows_win.h"
#include "platform/win/com_apartment_win.h"
#include "platform/win/modal_dialog_win.h"
#include "wizard/apply_language.h"
#include "wizard/disk_space.h"
#include "wizard/licence_box_win.h"
#include "wizard/page_banners.h"
#include "wizard/page_table.h"
#include "wizard/skin_layout.h"
#include "wizard/ways_out.h"

namespace zantu {

class CMainDlg : public ModalDialog, public IMultilanguage, private LanguageApplyPort {
 public:
  // Registers the dialog with the language manager, which must outlive it.
  // The dialog never unregisters, and need not: no language switch can come
  // after it has ended. The manager belongs to the application object and
  // the dialog lives on InitInstance's stack; the one switch of the whole
  // program is the language page's button (OnLanguageButton), handled on the
  // dialog's thread while its window exists, inside DoModal. No worker or
  // report thread is given the manager, and once DoModal has returned the
  // program ends. tests/tools/language_switch_callers_test.sh fails when
  // other code switches the language or registers a listener.
  CMainDlg(RegistryPort& registry, AsLanguage_Manager* language_manager);
  ~CMainDlg() override;

  // The heading images of the language (1 to 5), its licence document and the
  // 24 control texts; 0 gives the default language's texts and the English
  // licence and leaves the images.
  void Apply_Language(int language) override;

  // Runs the routine of page n: 1 and 9 the language page, 2 to 8 their own;
  // any other n does nothing.
  void ShowPage(int n);

 protected:
  std::optional<INT_PTR> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Initialisation (main_dlg_win.cpp).
  BOOL OnInitDialog();
  void BindControls();
  void ProposeDefaultFolder();
  void CheckAllOptions();

  // Page routines.
  void RunPageAction(const PageSpec& spec, PageAction action);
  void ApplyPageTable(const PageSpec& spec);
  void ShowLanguageButtons(bool show);
  void AddBanners(std::span<const PageBanner> banners);
  void StartDownloadWorker();
  void StartInstallWorker();
  // Enables or disables Cancel and the close box (never again once finishing).
  void OfferWaysOut(bool offered);
  // The worker of the page (2 or 4) has failed: its status line says so, in
  // the wizard's language (main_dlg_status_win.cpp).
  void ShowWorkFailed(int page);
  void RunFinishStep();
  // Page 3 leads on only with a destination folder that can be used: the
  // folder edit's text checked and made canonical (written back when that
  // changed it) becomes install_folder_; a refused text gets the message and
  // false.
  bool ConfirmInstallFolder();
  // From here on the ways out and the page buttons do nothing.
  void BeginFinishing();
  // The names, the folder and the two finishing options as the pages hold them.
  FinishChoices ReadFinishChoices() const;

  // Commands and the ways out.
  void OnCommand(int id, int code);
  // The page, the state of the run and the keyboard mode, for DecideWayOut.
  WizardMoment Moment() const;
  // Carries out what DecideWayOut answered for a way out; `id` is the
  // control that was clicked.
  void CarryOut(WayOutAction action, int id);
  void OnNext();
  void OnBack();
  // The cancel path; on the contact page it finishes without the report.
  void CancelWizard(bool finish_without_report);
  void SignalCancel();
  bool OnSysCommand(WPARAM command);
  void OnLanguageButton(int id);

  // The keyboard mode and the screen reader's answers
  // (main_dlg_keyboard_win.cpp). The two settings are read at start (changed
  // false) and on WM_SETTINGCHANGE (true).
  void ReadKeyboardMode(bool changed);
  void ApplyKeyboardMode();
  // After a page routine in the keyboard mode: the focus to Next when it can
  // be pressed, unless the page placed it itself; else KeepFocusOnThePage.
  void PlaceFocusOnPage(const PageSpec& spec);
  // In the keyboard mode: the focus kept on a control that can take it, else
  // to the page's first tab stop (after a control was disabled under it).
  void KeepFocusOnThePage();
  bool MayPlaceFocus() const;
  // The controls that answer a screen reader: those our control objects
  // subclass answer through that subclass; the few plain template controls
  // get one of their own.
  void AttachAccessibleNames();

  // The input pages.
  void OnAcceptClicked();
  void OnBrowse();
  void UpdateDiskSpace();
  void OpenHelpPage();
  void ApplyTrayIconOption();
  void ApplyUpdateCheckOption();
  void ApplyDesktopShortcutOption();
  void ApplyMonitoringOption();
  // The dialog data: the accept flag with check box 1012, the two space
  // strings with labels 1019 and 1021.
  void PushDialogData();
  void PullDialogData();

  // The skin (main_dlg_skin_win.cpp).
  void LoadImages();
  void ApplyControlSettings();
  void GiveCloseBoxImages();
  void PaintBackground(HDC dc);
  bool PaintMinimised();
  LRESULT HitTest(WPARAM wparam, LPARAM lparam);
  std::optional<INT_PTR> ControlColour(UINT message, HDC dc, HWND control);

  // LanguageApplyPort.
  void LoadHeadingImages(const HeadingImages& images) override;
  [[nodiscard]] bool LoadLicence(int rtf_resource) override;
  void SetText(int language, int control_id) override;

  // Small helpers.
  std::u16string ItemText(int id) const;
  bool IsChecked(int id) const;
  CLabel& Label(int id);
  SmartBitmap& Image(DialogImage image) { return images_[static_cast<std::size_t>(image)]; }
  SpaceUnits Units() const;

  RegistryPort& registry_;
  AsLanguage_Manager* language_manager_;
  // COM on the dialog's thread from the end of the initialisation. Declared
  // before every member that holds a window or a COM object, so it goes after
  // them.
  std::optional<ScopedComApartment> com_;
  HICON icon_ = nullptr;
  int page_ = 1;
  bool finishing_ = false;
  bool keyboard_mode_ = false;
  DistributionFields distribution_;
  // The distribution block as read once at the start; the finish applies it
  // again from here.
  std::vector<std::u16string> distribution_entries_;
  // The proposed destination folder, then the one page 3 led on with: the
  // installation, the options and the finish use this one.
  std::u16string install_folder_;
  BOOL accept_ = FALSE;
  DiskSpaceTexts space_;
  // CancelFlag, DownloadComplete, PackagePath and PackageFile, shared with the
  // workers, which may outlive the dialog.
  std::shared_ptr<DownloadState> download_state_;
  // Set by StartInstallWorker, cleared by the worker at its end.
  std::shared_ptr<std::atomic<bool>> installer_running_ = std::make_shared<std::atomic<bool>>(false);

  LicenceBox licence_;
  PngButton next_;
  PngButton back_;
  PngButton cancel_;
  PngButton browse_;
  PngButton help_;
  PngButton close_box_;
  std::array<PngButton, 5> language_buttons_;         // in kLanguageButtons order
  std::array<CLabel, kLabelSettings.size()> labels_;  // in kLabelSettings order
  CTextProgressCtrl progress_;
  BannerBoard banner_;
  CIconComboBox country_;
  std::array<FocusCueCheckBox, 5> check_boxes_;  // in kCueBoxes order
  std::array<SmartBitmap, kDialogImageCount> images_;
  // What a screen reader reads of the controls. Last, so it goes first and
  // lets go of the controls above.
  std::optional<AccessibleWindows> accessible_;
};

}  // namespace zantu
