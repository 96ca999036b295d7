/*
 * Puts a button control into owner-drawn form and paints it from one of three pictures with a
 * caption on top. Mouse messages change the shared picture state first and then invalidate the
 * window; the painting that follows comes back through OnDrawItem and draws whichever picture the
 * state names at that moment. The font is kept as a description plus the handle made from it, so a
 * change to the description shows only after RecreateFont.
 */
#include "controls/png_button_win.h"

#include <cwchar>
#include <string>

#include "controls/geometry_win.h"
#include "controls/parent_background_win.h"
#include "platform/win/wide_win.h"

namespace zantu {
namespace {

constexpr int kDefaultFontHeight = 15;
constexpr int kDefaultFontWeight = FW_NORMAL;
constexpr DWORD kStyleKeepMask = 0xF4;  // the low style byte without the owner-drawn type bits

}  // namespace

PngButton::PngButton() { SetTextFont(L"Tahoma", kDefaultFontHeight, kDefaultFontWeight, RGB(187, 187, 187)); }

bool PngButton::SetImages(int normal, int hover, int pressed) {
  // Each result gets its own variable because a single && expression would stop loading at the
  // first failure. ImagesSet then runs whatever the outcome.
  const bool normal_loaded = normal_.LoadFromResource(nullptr, normal);
  const bool hover_loaded = hover_.LoadFromResource(nullptr, hover);
  const bool pressed_loaded = pressed_.LoadFromResource(nullptr, pressed);
  state_.ImagesSet();
  return normal_loaded && hover_loaded && pressed_loaded;
}

bool PngButton::SetTextFont(const wchar_t* face, int height, int weight, COLORREF colour) {
  caption_font_.reset();
  font_description_ = LOGFONTW{};
  // A positive height asks GDI for the cell height, internal leading included, not the character
  // height a negative value would mean.
  font_description_.lfHeight = height;
  font_description_.lfWeight = weight;
  font_description_.lfQuality = ANTIALIASED_QUALITY;
  // _TRUNCATE cuts a long name to the 31 characters that fit before the terminator, where the call
  // would otherwise go to the invalid-parameter handler.
  if (face) wcsncpy_s(font_description_.lfFaceName, LF_FACESIZE, face, _TRUNCATE);
  text_colour_ = colour;
  return RecreateFont();
}

bool PngButton::RecreateFont() {
  caption_font_.reset(CreateFontIndirectW(&font_description_));
  return static_cast<bool>(caption_font_);
}

SmartBitmap* PngButton::CurrentImage() {
  switch (state_.current()) {
    case ButtonPicture::kNormal:
      return &normal_;
    case ButtonPicture::kHover:
      return &hover_;
    case ButtonPicture::kPressed:
      return &pressed_;
    case ButtonPicture::kNone:
      break;
  }
  return nullptr;
}

void PngButton::PreSubclassWindow() {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE));
  // BS_OWNERDRAW is 0x0B and BS_NOTIFY 0x4000, so a default push button with style 0x50010001
  // sends 0x400B.
  const DWORD button_style = (style & kStyleKeepMask) | BS_OWNERDRAW | BS_NOTIFY;
  SendMessageW(hwnd(), BM_SETSTYLE, button_style, TRUE);
  // BM_SETSTYLE may take only the type bits; make sure of the notify style.
  const auto now = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE));
  // The style is read again after the message, so this write keeps the type bits just set.
  if (!(now & BS_NOTIFY)) SetWindowLongPtrW(hwnd(), GWL_STYLE, static_cast<LONG_PTR>(now | BS_NOTIFY));
}

void PngButton::RepaintParentBehind() {
  if (!repaint_parent_) return;
  HWND parent = GetParent(hwnd());
  if (!parent) return;
  RECT r{};
  GetClientRect(hwnd(), &r);
  // Passing 2 points makes the call treat them as one rectangle, which keeps left and right in
  // order when a window is mirrored.
  MapWindowPoints(hwnd(), parent, reinterpret_cast<POINT*>(&r), 2);
  InvalidateRect(parent, &r, TRUE);
}

LRESULT PngButton::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      // A false answer ends the message here: no default processing, tracking or repaint.
      if (!state_.MouseMove()) return 0;
      const LRESULT result = DefaultProc(message, wparam, lparam);
      // Leave tracking is one-shot: Windows cancels it once WM_MOUSELEAVE is posted, so it has to
      // be requested again after each leave.
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
      TrackMouseEvent(&track);
      InvalidateRect(hwnd(), nullptr, FALSE);
      RepaintParentBehind();
      return result;
    }
    case WM_MOUSELEAVE:
      state_.MouseLeave();
      InvalidateRect(hwnd(), nullptr, FALSE);
      RepaintParentBehind();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      // Down and up share this call. It comes before the default procedure, which can send the
      // click to the parent from inside the call on button up.
      state_.Press();
      InvalidateRect(hwnd(), nullptr, TRUE);
      return DefaultProc(message, wparam, lparam);
    case WM_KEYDOWN:
    case WM_KEYUP:
      return OnKey(message, wparam, lparam);
    case WM_GETDLGCODE:
      return OnGetDlgCode(wparam, lparam);
    case WM_KILLFOCUS:
      OnKillFocus();
      return DefaultProc(message, wparam, lparam);
    case WM_ERASEBKGND:
      return TRUE;
    default:
      return DefaultProc(message, wparam, lparam);
  }
}

bool PngButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
  DrawItem(item);
  return true;
}

void PngButton::DrawItem(const DRAWITEMSTRUCT& item) {
  const ButtonDrawPlan plan = PlanButtonDraw(draw_mode_);
  RECT rect = item.rcItem;
  if (plan.picture) DrawButtonImage(item.hDC, rect, item.itemState);
  if (plan.caption) {
    rect.bottom += plan.caption_extra_bottom;
    DrawButtonText(item.hDC, rect, item.itemState);
  }
  // The cue goes on last, over the caption, and takes item.rcItem because rect may have been
  // lengthened for the caption.
  if (plan.picture) DrawFocusCue(item.hDC, item.rcItem, item.itemState);
}

void PngButton::DrawButtonImage(HDC dc, const RECT&, UINT) {
  SmartBitmap* image = CurrentImage();
  // With no current picture neither the background nor an image is drawn.
  if (!image) return;
  RestoreWhatLiesUnder(dc, *image);
  image->DrawAt(0, 0, dc);
}

void PngButton::RestoreWhatLiesUnder(HDC dc, const SmartBitmap& picture) {
  // The button erases nothing itself, so an opaque picture simply covers
  // its last drawing; a translucent one would blend with it and grow
  // lighter or darker on every repaint. A parent that does not erase leaves
  // the drawing as it was, which is all a button without one can show.
  if (picture.HasAlpha()) (void)PaintParentBackground(hwnd(), dc);
}

void PngButton::DrawButtonText(HDC dc, const RECT& rect, UINT item_state) {
  const std::u16string caption_text = WindowText(hwnd());
  const auto* text = reinterpret_cast<const wchar_t*>(caption_text.c_str());
  const int length = static_cast<int>(caption_text.size());

  // Measured with the font the context holds on entry: the button's own.
  SIZE extent{};
  GetTextExtentPoint32W(dc, text, length, &extent);

  SetBkMode(dc, TRANSPARENT);
  // Selected only after measuring. The old font returns at the end of the scope, while the
  // background mode and text colour stay changed in the context.
  ScopedSelectObject font(dc, caption_font_.get());
  SetTextColor(dc, (item_state & ODS_DISABLED) ? disabled_text_colour_ : text_colour_);
  RECT caption = ToRECT(ButtonCaptionRect(ToRect(rect), extent.cy, text_offset_x_, text_offset_y_));
  DrawTextW(dc, text, length, &caption, text_format_);
}

}  // namespace zantu
