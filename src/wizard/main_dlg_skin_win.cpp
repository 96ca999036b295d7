// The wizard dialog's look: its images, the background it paints for each
// page, the colours of its plain controls, dragging by the background, and
// the settings of its skinned labels and buttons.
#include <iterator>

#include "controls/mem_dc_win.h"
#include "platform/win/gdi_handles_win.h"
#include "platform/win/trace_win.h"
#include "res/resource.h"
#include "wizard/language_choice.h"
#include "wizard/main_dlg_win.h"

namespace zantu {

namespace {

// Controls that get a white background instead of the painted one.
constexpr int kWhiteControls[] = {
    IDC_ACCEPT, IDC_FOLDER, IDC_OPTION_SHORTCUT, IDC_OPTION_TRAY, IDC_OPTION_MONITORING, IDC_OPTION_UPDATES};

bool IsWhiteControl(int id) {
  for (const int white : kWhiteControls)
    if (white == id) return true;
  return false;
}

// Without its font the button draws its caption in the context's font.
void RecreateCaptionFont(PngButton& button) {
  if (!button.RecreateFont()) Trace(u"a button's caption font could not be made", GetLastError());
}

void ApplyButtonText(PngButton& button, ButtonText text) {
  switch (text) {
    case ButtonText::kNone:
      break;
    case ButtonText::kNavigation:
      button.font_description().lfWeight = kNavigationFontWeight;
      RecreateCaptionFont(button);
      button.set_text_colour(kNavigationTextColour);
      button.set_disabled_text_colour(kNavigationDisabledTextColour);
      button.set_text_offset_x(0);
      button.set_text_offset_y(kButtonTextOffsetY);
      break;
    case ButtonText::kBrowse:
      button.font_description().lfHeight = kBrowseFontHeight;
      RecreateCaptionFont(button);
      button.set_text_colour(kBrowseTextColour);
      button.set_text_offset_x(0);
      button.set_text_offset_y(kButtonTextOffsetY);
      break;
    case ButtonText::kHelp:
      button.set_text_colour(kHelpTextColour);
      button.set_text_offset_x(0);
      button.set_text_offset_y(kHelpTextOffsetY);
      button.set_repaint_parent(true);
      break;
  }
}

}  // namespace

// Here and in the button images below, LoadFromResource traces a picture it
// cannot load.
void CMainDlg::LoadImages() {
  for (const DialogImageSpec& spec : kDialogImages) (void)Image(spec.image).LoadFromResource(nullptr, spec.png_id);
}

void CMainDlg::ApplyControlSettings() {
  for (const LabelSetting& setting : kLabelSettings) {
    CLabel& label = Label(setting.id);
    if (setting.preset != 0) {
      ApplyLabelStyle(label, setting.preset);
      if (setting.points_after_preset) label.SetPointSize(*setting.points_after_preset);
      continue;
    }
    // The face first: the point size is made with the current face.
    label.SetTransparentMode(true);
    label.SetFaceName(kLabelFace, 0);
    label.SetPointSize(setting.points);
    if (setting.bold) label.SetBold(*setting.bold);
    label.SetTextColour(setting.colour);
  }

  for (std::size_t i = 0; i < kLanguageButtons.size(); ++i) {
    const LanguageButton& spec = kLanguageButtons[i];
    (void)language_buttons_[i].SetImages(spec.image_normal, spec.image_hover, spec.image_pressed);
    if (!spec.enabled) EnableWindow(language_buttons_[i].hwnd(), FALSE);
  }

  PngButton* const buttons[] = {&next_, &back_, &cancel_, &browse_, &help_};
  static_assert(std::size(buttons) == kButtonSettings.size());
  for (std::size_t i = 0; i < kButtonSettings.size(); ++i) {
    const ButtonSetting& spec = kButtonSettings[i];
    (void)buttons[i]->SetImages(spec.normal, spec.hover, spec.pressed);
    ApplyButtonText(*buttons[i], spec.text);
  }

  banner_.set_text_top_offset(kBannerTextTopOffset);
}

void CMainDlg::GiveCloseBoxImages() {
  (void)close_box_.SetImages(kCloseBoxSetting.normal, kCloseBoxSetting.hover, kCloseBoxSetting.pressed);
}

void CMainDlg::PaintBackground(HDC dc) {
  RECT client{};
  GetClientRect(hwnd(), &client);
  // Composed off screen, then copied to the screen in one step when the
  // context goes.
  CMeemDC memory(client, dc);
  const BackgroundLayout layout = BackgroundFor(page_);
  for (const ImagePlacement& placement : layout.Images())
    Image(placement.image).DrawAt(placement.x, placement.y, memory.dc());
  if (layout.Lines().empty()) return;
  ScopedPen pen(CreatePen(PS_SOLID, 1, kPanelLineColour));
  ScopedSelectObject selection(memory.dc(), pen.get());
  for (const HorizontalLine& line : layout.Lines()) {
    MoveToEx(memory.dc(), line.from_x, line.y, nullptr);
    LineTo(memory.dc(), line.to_x, line.y);
  }
}

bool CMainDlg::PaintMinimised() {
  if (!IsIconic(hwnd())) return false;
  ScopedPaint paint(hwnd());
  RECT client{};
  GetClientRect(hwnd(), &client);
  const int icon_width = GetSystemMetrics(SM_CXICON);
  const int icon_height = GetSystemMetrics(SM_CYICON);
  const int x = (client.right - client.left - icon_width + 1) / 2;
  const int y = (client.bottom - client.top - icon_height + 1) / 2;
  DrawIcon(paint.get(), x, y, icon_);
  return true;
}

LRESULT CMainDlg::HitTest(WPARAM wparam, LPARAM lparam) {
  const LRESULT hit = DefWindowProcW(hwnd(), WM_NCHITTEST, wparam, lparam);
  // A press on the window's own surface drags the whole window.
  return hit == HTCLIENT ? HTCAPTION : hit;
}

std::optional<INT_PTR> CMainDlg::ControlColour(UINT message, HDC dc, HWND control) {
  if (IsWhiteControl(GetDlgCtrlID(control))) return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
  if (message == WM_CTLCOLORSTATIC) {
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(GetStockObject(HOLLOW_BRUSH));
  }
  return std::nullopt;
}

}  // namespace zantu
