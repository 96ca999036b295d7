/*
 * Keeps a label's look in member fields and paints it from them on request. Most setters store a
 * value, rebuild the font or brush it affects and call Update, which invalidates the window. The
 * paint message then comes through HandleMessage to Paint, which draws the background, unless the
 * label is transparent, and then the text. A single timer drives flashing by flipping a flag that
 * Paint reads, and a mouse press goes to the link code.
 */
#include "controls/label_win.h"

#include <shellapi.h>

#include <algorithm>
#include <optional>

#include "controls/label_layout.h"
#include "platform/win/system_library_win.h"
#include "platform/win/wide_win.h"

namespace zantu {
namespace {

constexpr int kTenthsPerPoint = 10;
constexpr LONG kAngleTenths = 10;
// One place of lfFaceName stays free for the terminating null.
constexpr std::size_t kMaxFaceLength = LF_FACESIZE - 1;

}  // namespace

CLabel::CLabel()
    : text_colour_(GetSysColor(COLOR_WINDOWTEXT)), default_background_(CreateSolidBrush(GetSysColor(COLOR_BTNFACE))) {}

CLabel::~CLabel() = default;

// Copies the description of the font the control already uses, so that a later setter can change
// one attribute and keep the rest.
void CLabel::PreSubclassWindow() {
  auto* font = reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0));
  // WM_GETFONT answers null when the control draws with the system font.
  if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  GetObjectW(font, sizeof font_description_, &font_description_);
  RecreateFont();
}

// font_description_ is the master copy and font_ is built from it, so a change to the description
// shows only after this call. The old font can be deleted here because Paint restores the context
// after selecting it. The quality is set each time, which overrides the one passed to SetLogFont.
void CLabel::RecreateFont() {
  font_.reset();
  font_description_.lfQuality = ANTIALIASED_QUALITY;
  font_.reset(CreateFontIndirectW(&font_description_));
}

void CLabel::Update() {
  // Nothing of a hidden label reaches the screen, and neither does a change
  // of it behind it: showing it paints it whole. So while the dialog sets
  // its labels up, before it is shown, a setter repaints nothing.
  if (!hwnd() || !IsWindowVisible(hwnd())) return;
  RECT r{};
  GetWindowRect(hwnd(), &r);
  // With a repaint window set, both areas are only marked invalid and get painted when their next
  // WM_PAINT arrives. The rectangle is in screen coordinates, hence the null source window, and is
  // mapped as two points.
  if (repaint_window_) {
    MapWindowPoints(nullptr, repaint_window_, reinterpret_cast<POINT*>(&r), 2);
    InvalidateRect(repaint_window_, &r, TRUE);
    InvalidateRect(hwnd(), nullptr, TRUE);
    return;
  }
  // Without one, the label is repainted at once, and then the parent's area under it.
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  HWND parent = GetParent(hwnd());
  if (!parent) return;
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  InvalidateRect(parent, &r, TRUE);
  UpdateWindow(parent);
}

// `which` is GWL_STYLE or GWL_EXSTYLE. Only the given bits change, and nothing is stored for later
// when there is no window.
void CLabel::ChangeStyle(int which, DWORD bits, bool on, bool redraw_frame) {
  if (!hwnd()) return;
  const auto old_style = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), which));
  const DWORD new_style = on ? (old_style | bits) : (old_style & ~bits);
  SetWindowLongPtrW(hwnd(), which, static_cast<LONG_PTR>(new_style));
  if (redraw_frame) {
    // Windows keeps the frame's measurements until SWP_FRAMECHANGED makes it work them out again,
    // so a new border needs this call. The other flags leave position, size, order and activation
    // alone.
    SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_DRAWFRAME);
  }
}

CLabel& CLabel::SetBackground(COLORREF colour, COLORREF gradient_end, bool gradient) {
  background_colour_ = colour;
  gradient_end_ = gradient_end;
  gradient_ = gradient;
  background_.reset();
  // A gradient needs no brush here, since DrawBackground makes one for each band.
  if (!gradient) background_.reset(CreateSolidBrush(colour));
  Update();
  return *this;
}

CLabel& CLabel::SetTextColour(COLORREF colour) {
  text_colour_ = colour;
  Update();
  return *this;
}

CLabel& CLabel::SetCaption(std::u16string_view text) {
  if (hwnd()) {
    // A string view need not end in a null, which SetWindowTextW requires, so the text is copied
    // first.
    const std::u16string copy(text);
    SetWindowTextW(hwnd(), reinterpret_cast<const wchar_t*>(copy.c_str()));
    Update();
  }
  return *this;
}

CLabel& CLabel::SetBold(bool bold) {
  font_description_.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  RecreateFont();
  Update();
  return *this;
}

CLabel& CLabel::SetFaceName(std::u16string_view face, BYTE char_set) {
  const std::size_t n = std::min(face.size(), kMaxFaceLength);
  std::copy_n(reinterpret_cast<const wchar_t*>(face.data()), n, font_description_.lfFaceName);
  font_description_.lfFaceName[n] = L'\0';
  font_description_.lfCharSet = char_set;
  RecreateFont();
  Update();
  return *this;
}

CLabel& CLabel::SetUnderline(bool underline) {
  font_description_.lfUnderline = underline ? TRUE : FALSE;
  RecreateFont();
  Update();
  return *this;
}

CLabel& CLabel::SetItalic(bool italic) {
  font_description_.lfItalic = italic ? TRUE : FALSE;
  RecreateFont();
  Update();
  return *this;
}

CLabel& CLabel::SetPointSize(int points) {
  // Used when no screen context can be had. At 96 dots per inch, 14 points give a height of -19.
  int dots_per_inch = USER_DEFAULT_SCREEN_DPI;
  {
    ScopedGetDc screen(nullptr);
    if (screen.get()) dots_per_inch = GetDeviceCaps(screen.get(), LOGPIXELSY);
  }
  // A point font with the current face has this height and no set width.
  font_description_.lfHeight = PointFontHeight(points * kTenthsPerPoint, dots_per_inch);
  font_description_.lfWidth = width_adjust_;
  RecreateFont();
  Update();
  return *this;
}

CLabel& CLabel::SetSunkenEdge(bool sunken) {
  ChangeStyle(GWL_EXSTYLE, WS_EX_STATICEDGE, sunken, true);
  return *this;
}

CLabel& CLabel::SetBorderLine(bool border) {
  ChangeStyle(GWL_STYLE, WS_BORDER, border, true);
  return *this;
}

CLabel& CLabel::SetTransparentMode(bool transparent) {
  transparent_ = transparent;
  // Windows paints a window with this extended style after the siblings beneath it, so their
  // picture is there before the text is drawn over it.
  ChangeStyle(GWL_EXSTYLE, WS_EX_TRANSPARENT, transparent, false);
  Update();
  return *this;
}

CLabel& CLabel::SetTextFlashing(bool flashing) {
  // Both kinds of flashing use the same timer and fields, so a running timer is stopped before
  // another starts, and the label can flash in only one way at a time.
  if (flash_timer_running_ && hwnd()) KillTimer(hwnd(), kFlashTimer);
  flash_timer_running_ = false;
  if (flashing) {
    // With the flag false, the first paint uses the alternate colour. The timer's first tick then
    // brings back the normal one.
    flash_state_ = false;
    flash_kind_ = FlashKind::kText;
    flash_timer_running_ = hwnd() && SetTimer(hwnd(), kFlashTimer, kFlashIntervalMs, nullptr);
  } else {
    flash_kind_ = FlashKind::kNone;
  }
  return *this;
}

CLabel& CLabel::SetBackgroundFlashing(bool flashing) {
  if (flash_timer_running_ && hwnd()) KillTimer(hwnd(), kFlashTimer);
  flash_timer_running_ = false;
  if (flashing) {
    flash_state_ = false;
    flash_kind_ = FlashKind::kBackground;
    flash_timer_running_ = hwnd() && SetTimer(hwnd(), kFlashTimer, kFlashIntervalMs, nullptr);
  }
  return *this;
}

CLabel& CLabel::SetUrlLink(bool link, bool notify_only) {
  link_kind_ = link ? LinkKind::kWeb : LinkKind::kNone;
  notify_only_ = notify_only;
  // Without SS_NOTIFY a static control lets mouse messages through to its parent, and
  // WM_LBUTTONDOWN would not arrive here.
  ChangeStyle(GWL_STYLE, SS_NOTIFY, link, false);
  return *this;
}

// Shares link_kind_ and notify_only_ with SetUrlLink, so the later call of the two decides what a
// click does.
CLabel& CLabel::SetMailLink(bool link, bool notify_only) {
  link_kind_ = link ? LinkKind::kMail : LinkKind::kNone;
  notify_only_ = notify_only;
  ChangeStyle(GWL_STYLE, SS_NOTIFY, link, false);
  return *this;
}

// The handle is kept but not destroyed here, so it must stay valid as long as the label uses it.
CLabel& CLabel::SetLinkCursor(HCURSOR cursor) {
  link_cursor_ = cursor;
  return *this;
}

CLabel& CLabel::SetRaisedText(bool raised, bool down_right) {
  raised_ = raised;
  raised_down_right_ = down_right;
  Update();
  return *this;
}

CLabel& CLabel::SetTextAngle(int degrees, bool rotate) {
  // LOGFONT angles are in tenths of a degree, so 45 degrees are stored as 450. The font turns in
  // either case, while `rotate` chooses how DrawLabelText places the text.
  font_description_.lfEscapement = degrees * kAngleTenths;
  font_description_.lfOrientation = degrees * kAngleTenths;
  rotated_ = rotate;
  RecreateFont();
  Update();
  return *this;
}

CLabel& CLabel::SetRaisedTextColour(COLORREF colour) {
  raised_text_colour_ = colour;
  Update();
  return *this;
}

CLabel& CLabel::SetLogFont(const LOGFONTW& font) {
  font_description_ = font;
  RecreateFont();
  Update();
  return *this;
}

CLabel& CLabel::SetLinkAddress(std::u16string_view address) {
  link_address_ = address;
  return *this;
}

CLabel& CLabel::SetRepaintWindow(HWND window) {
  repaint_window_ = window;
  return *this;
}

// The value reaches the font description in SetPointSize, so call this first and the point size
// after it.
CLabel& CLabel::SetWidthAdjust(int adjust) {
  width_adjust_ = adjust;
  RecreateFont();
  return *this;
}

void CLabel::DrawBackground(HDC dc, const RECT& r) {
  if (gradient_) {
    for (const GradientBand& band :
         GradientBands({r.left, r.top, r.right, r.bottom}, background_colour_, gradient_end_)) {
      ScopedBrush brush(CreateSolidBrush(band.colour));
      const RECT area{band.left, r.top, band.right, r.bottom};
      if (brush) FillRect(dc, &area, brush.get());
    }
    return;
  }
  // The button-face brush serves until a solid background is set.
  FillRect(dc, &r, background_ ? background_.get() : default_background_.get());
}

void CLabel::DrawLabelText(HDC dc, const RECT& r, const std::u16string& caption) {
  const auto style = static_cast<std::uint32_t>(GetWindowLongPtrW(hwnd(), GWL_STYLE));
  const UINT format = LabelTextFormat(style, caption);
  const wchar_t* text = Wide(caption);
  const int length = static_cast<int>(caption.size());
  if (rotated_) {
    // The alignment and the origin go back before the picture is copied.
    const ScopedSaveDc saved(dc);
    SetTextAlign(dc, TA_BASELINE);
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    // Moves the origin to the middle of the rectangle, (50, 10) for a label of 100 by 20, so the
    // text starts there on its baseline. This path uses neither the format nor the raised copy.
    SetViewportOrgEx(dc, origin.x + (r.left + r.right) / 2, origin.y + (r.top + r.bottom) / 2, nullptr);
    TextOutW(dc, 0, 0, text, length);
    return;
  }
  RECT area = r;
  DrawTextW(dc, text, length, &area, format);
  // The raised copy is drawn last and lies on top, leaving the first copy visible only along its
  // edges.
  if (raised_) {
    SetTextColor(dc, raised_text_colour_);
    area = r;
    const int offset = raised_down_right_ ? 1 : -1;
    OffsetRect(&area, offset, offset);
    DrawTextW(dc, text, length, &area, format);
  }
}

void CLabel::Paint(HDC paint_dc) {
  RECT r{};
  GetClientRect(hwnd(), &r);
  const std::u16string text = WindowText(hwnd());

  ScopedMemoryDc memory;
  ScopedBitmap bitmap;
  // Declared after the context and the bitmap so that it is destroyed before them, ending the
  // selection while both still exist.
  std::optional<ScopedSelectObject> selected_bitmap;
  HDC dc = paint_dc;
  if (!transparent_) {
    memory.reset(CreateCompatibleDC(paint_dc));
    bitmap.reset(CreateCompatibleBitmap(paint_dc, r.right - r.left, r.bottom - r.top));
    // If either could not be made, dc stays the paint context and the label is drawn straight onto
    // it.
    if (memory && bitmap) {
      selected_bitmap.emplace(memory.get(), bitmap.get());
      dc = memory.get();
    }
  }

  {
    // The mode, the colour and the font go back before the picture is copied.
    const ScopedSaveDc saved(dc);
    SetBkMode(dc, TRANSPARENT);
    COLORREF colour = text_colour_;
    // Flashing text takes the background's colour every other half second.
    if (flash_kind_ == FlashKind::kText && !flash_state_) colour = background_ ? background_colour_ : RGB(0, 0, 0);
    SetTextColor(dc, colour);
    if (font_) SelectObject(dc, font_.get());

    if (!transparent_) DrawBackground(dc, r);
    DrawLabelText(dc, r, text);
  }

  if (dc != paint_dc) BitBlt(paint_dc, 0, 0, r.right - r.left, r.bottom - r.top, dc, 0, 0, SRCCOPY);
}

void CLabel::OnLeftButtonDown() {
  // Tested before the link kind, so a notify-only label opens nothing itself.
  if (notify_only_) {
    NMHDR header{};
    header.hwndFrom = hwnd();
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd()));
    header.code = kLinkClickedCode;
    SendMessageW(GetParent(hwnd()), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    return;
  }
  if (link_kind_ == LinkKind::kWeb) {
    const std::u16string address = link_address_.empty() ? WindowText(hwnd()) : link_address_;
    const std::wstring parameters = L"url.dll,FileProtocolHandler " + std::wstring(address.begin(), address.end());
    // Started from the system folder: by its bare name the search would look
    // beside the program and in the current folder first.
    const std::wstring rundll32 = SystemFolderPath(L"rundll32.exe");
    // An empty path means there is no program to start, and the click does nothing.
    if (!rundll32.empty())
      ShellExecuteW(nullptr, L"open", rundll32.c_str(), parameters.c_str(), nullptr, SW_SHOWNORMAL);
  } else if (link_kind_ == LinkKind::kMail) {
    const std::u16string address = u"mailto:" + WindowText(hwnd());
    ShellExecuteW(nullptr, nullptr, Wide(address), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

LRESULT CLabel::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (PaintMessage(message, wparam, [this](HDC dc) { Paint(dc); })) return 0;
  switch (message) {
    case WM_ERASEBKGND:
      // Reports the background as erased. Paint fills it off-screen, and a separate erase before
      // that would flicker.
      return TRUE;
    case WM_TIMER:
      // The flag keeps flipping while the label is hidden, though Update then repaints nothing.
      flash_state_ = !flash_state_;
      Update();
      return DefaultProc(message, wparam, lparam);
    case WM_LBUTTONDOWN:
      OnLeftButtonDown();
      return DefaultProc(message, wparam, lparam);
    case WM_SETCURSOR:
      if (link_cursor_) {
        SetCursor(link_cursor_);
        // TRUE ends the processing, otherwise the default handling would set its own cursor again.
        return TRUE;
      }
      return DefaultProc(message, wparam, lparam);
    case WM_SYSCOLORCHANGE:
      // A solid brush keeps the colour it was made with, so it is made again when the system
      // colours change.
      default_background_.reset(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
      Update();
      return DefaultProc(message, wparam, lparam);
    default:
      return DefaultProc(message, wparam, lparam);
  }
}

void ApplyLabelStyle(CLabel& label, int preset) {
  label.SetTransparentMode(true);
  label.SetFaceName(u"Arial", 0);
  const std::optional<LabelPreset> style = FindLabelPreset(preset);
  if (!style) return;
  label.SetPointSize(style->points);
  // Presets 6 and 7 have no weight, so the label keeps its own.
  if (style->bold) label.SetBold(*style->bold);
  label.SetTextColour(style->colour);
}

}  // namespace zantu
