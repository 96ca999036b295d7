/*
 * Paints a skinned progress bar and carries out the messages that drive it. A message is tried as
 * a paint first, then as a text, font or marquee timer message, then by HandleProgressMessage, and
 * otherwise goes to DefaultProc. Paint composes the picture in a memory context from the state,
 * the layout and the cached text and font. Each on-screen paint records its look, against which
 * position messages are compared to avoid needless repaints. The window's PBS_MARQUEE style
 * decides the mode, so the state's copy is refreshed from it before use.
 */
#include "controls/text_progress_ctrl_win.h"

#include <commctrl.h>

#include <string>

#include "controls/geometry_win.h"
#include "controls/mem_dc_win.h"
#include "controls/progress_layout.h"
#include "platform/win/gdi_handles_win.h"
#include "platform/win/wide_win.h"

namespace zantu {
namespace {

// The marquee block's place is shared by every progress bar of the program.
MarqueeBlock g_marquee_block;

constexpr COLORREF kWhite = RGB(255, 255, 255);

ProgressSystemColours SystemColours() {
  // The values are matched by position to the members of ProgressSystemColours, so the order must
  // follow that struct. They are read on each call, which picks up a changed colour scheme.
  return {GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWTEXT),
          GetSysColor(COLOR_WINDOW)};
}

bool HasMarqueeStyle(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & PBS_MARQUEE) != 0; }

void FillWhite(HDC dc, const Rect& r) {
  if (r.IsEmpty()) return;
  ScopedBrush white(CreateSolidBrush(kWhite));
  const RECT area = ToRECT(r);
  if (white) FillRect(dc, &area, white.get());
}

// Loads a skin picture; a missing one is skipped (LoadFromResource traces it).
void LoadSkin(SmartBitmap& holder, int identifier) { (void)holder.LoadFromResource(nullptr, identifier); }

}  // namespace

// The pictures are loaded here, once, so a module set through SetResourceModule has to be in place
// before the control is constructed.
CTextProgressCtrl::CTextProgressCtrl() {
  LoadSkin(track_, kTrackImage);
  LoadSkin(left_end_, kLeftEndImage);
  LoadSkin(right_end_, kRightEndImage);
  LoadSkin(fill_, kFillImage);
  LoadSkin(marquee_, kMarqueeImage);
}

CTextProgressCtrl::~CTextProgressCtrl() = default;

// Seeds the cached text and font from the window, which may have received both before this object
// was attached to it.
void CTextProgressCtrl::PreSubclassWindow() {
  state_.marquee = HasMarqueeStyle(hwnd());
  text_ = WindowText(hwnd());
  font_ = reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0));
}

LRESULT CTextProgressCtrl::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // A WM_PAINT with a device context in wparam draws into the caller's context. It must not update
  // the recorded look, which stands for what the screen shows.
  const bool on_screen = message == WM_PAINT && !wparam;
  if (PaintMessage(message, wparam, [this, on_screen](HDC dc) { Paint(dc, on_screen); })) return 0;
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_SETTEXT: {
      const LRESULT result = DefaultProc(message, wparam, lparam);
      // Copied only once the default procedure has accepted the text, so the cache does not run
      // ahead of the window.
      if (result) text_ = FromWide(reinterpret_cast<const wchar_t*>(lparam));
      return result;
    }
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wparam);
      return DefaultProc(message, wparam, lparam);
    case WM_TIMER:
      if (wparam == kMarqueeTimer) {
        OnMarqueeTimer();
        return 0;
      }
      return DefaultProc(message, wparam, lparam);
    default:
      break;
  }

  state_.marquee = HasMarqueeStyle(hwnd());
  const std::optional<ProgressReply> reply = HandleProgressMessage(state_, message, static_cast<std::uintptr_t>(wparam),
                                                                   static_cast<std::intptr_t>(lparam), SystemColours());
  if (!reply) return DefaultProc(message, wparam, lparam);

  if (reply->fill_range_pair && lparam) {
    auto* pair = reinterpret_cast<PBRANGE*>(lparam);
    pair->iLow = state_.minimum;
    pair->iHigh = state_.maximum;
  }
  // The style has to change before the repaint below, because Paint takes the marquee mode from
  // the style.
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE));
  if (reply->marquee == ProgressReply::Marquee::kStart) {
    SetWindowLongPtrW(hwnd(), GWL_STYLE, static_cast<LONG_PTR>(style | PBS_MARQUEE));
    SetTimer(hwnd(), kMarqueeTimer, reply->marquee_interval_ms, nullptr);
  } else if (reply->marquee == ProgressReply::Marquee::kStop) {
    KillTimer(hwnd(), kMarqueeTimer);
    SetWindowLongPtrW(hwnd(), GWL_STYLE, static_cast<LONG_PTR>(style & ~static_cast<DWORD>(PBS_MARQUEE)));
  }
  // Only these messages may skip the repaint. Look holds neither colours nor alignment, so after a
  // colour change an equal look would not prove equal pixels. Marquee mode is excluded because the
  // block's place is not part of it either.
  const bool moves = message == PBM_SETPOS || message == PBM_DELTAPOS || message == PBM_STEPIT;
  if (reply->repaint && !(moves && painted_valid_ && !state_.marquee && CurrentLook(CurrentLayout()) == painted_))
    RepaintNow();
  return static_cast<LRESULT>(reply->result);
}

void CTextProgressCtrl::RepaintNow() {
  // With nothing else waiting to be painted, the erase would draw nothing
  // (WM_ERASEBKGND is answered without painting) and the paint covers the
  // whole client area: painting straight onto the window's context gives the
  // same pixels at once, without the invalidation's round trips.
  if (IsWindowVisible(hwnd()) && !GetUpdateRect(hwnd(), nullptr, FALSE)) {
    ScopedGetDc dc(hwnd());
    if (dc.get()) {
      Paint(dc.get(), true);
      return;
    }
  }
  // Used when the window is hidden, has an update region waiting or gives no context. WM_PAINT
  // also clears the waiting region, which painting directly would leave behind for a second paint.
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CTextProgressCtrl::OnMarqueeTimer() {
  RECT client{};
  GetClientRect(hwnd(), &client);
  // Each bar's tick moves the one shared block, so two running bars advance it by two pixels per
  // interval.
  g_marquee_block.Step(client.right - client.left, marquee_.Width());
  InvalidateRect(hwnd(), nullptr, FALSE);
}

ProgressLayout CTextProgressCtrl::CurrentLayout() const {
  RECT client{};
  GetClientRect(hwnd(), &client);
  return LayoutProgress(state_, {client.left, client.top, client.right, client.bottom});
}

CTextProgressCtrl::Look CTextProgressCtrl::CurrentLook(const ProgressLayout& layout) const {
  // Looks that draw nothing compare equal whatever the position is.
  if (!layout.draws) return {};
  return {true, layout.filled.right, ProgressText(text_, state_.show_percent != 0, layout.fraction)};
}

void CTextProgressCtrl::DrawTrack(HDC dc, const Rect& r) {
  left_end_.DrawAt(0, 0, dc);
  // On a bar no wider than its two ends the range is empty, and DrawRepeated draws nothing.
  track_.DrawRepeated(r.left + kProgressEndWidth, r.right - kProgressEndWidth, 0, dc);
  right_end_.DrawAt(r.right - kProgressEndWidth, 0, dc);
}

void CTextProgressCtrl::Paint(HDC paint_dc, bool on_screen) {
  RECT client{};
  GetClientRect(hwnd(), &client);
  const Rect r{client.left, client.top, client.right, client.bottom};
  state_.marquee = HasMarqueeStyle(hwnd());
  const ProgressLayout layout = LayoutProgress(state_, r);
  const Look look = CurrentLook(layout);
  // Recorded before the early return, so that a paint that draws nothing also counts as the
  // current look.
  if (on_screen) {
    painted_ = look;
    painted_valid_ = true;
  }
  if (!layout.draws) return;

  const COLORREF text_colour =
      state_.text_colour == kDefaultColour ? GetSysColor(COLOR_WINDOWTEXT) : state_.text_colour;
  const COLORREF text_over_bar_colour =
      state_.text_over_bar_colour == kDefaultColour ? GetSysColor(COLOR_WINDOW) : state_.text_over_bar_colour;
  // Declared before the font selection and the saved state, so it is destroyed after them on both
  // later returns.
  CMemDC memory(paint_dc, &client);
  HDC dc = memory.dc();

  HFONT font = font_;
  if (!font) font = reinterpret_cast<HFONT>(SendMessageW(GetParent(hwnd()), WM_GETFONT, 0, 0));
  ScopedSelectObject selected_font(dc, font);

  // White goes down before the track, so that translucent skin pixels have a defined ground to
  // blend with.
  FillWhite(dc, layout.rest);
  if (state_.marquee) FillWhite(dc, layout.before);
  DrawTrack(dc, r);
  if (state_.marquee) {
    marquee_.DrawAt(g_marquee_block.x, kProgressFillTop, dc);
  } else {
    // The fill starts after the left end; while its edge has not passed that end, no column is
    // drawn.
    fill_.DrawRepeated(layout.filled.left + kProgressEndWidth, layout.filled.right, kProgressFillTop, dc);
  }

  const std::u16string& text = look.text;
  if (text.empty()) return;

  const auto* wide = reinterpret_cast<const wchar_t*>(text.c_str());
  const int text_length = static_cast<int>(text.size());
  SIZE extent{};
  GetTextExtentPoint32W(dc, wide, text_length, &extent);
  const Point origin = ProgressTextOrigin(r, extent.cx, extent.cy, state_.text_alignment);

  // The clipping and the colours go back before the picture is copied.
  const ScopedSaveDc saved(dc);
  SetBkMode(dc, TRANSPARENT);
  // The whole text is drawn from the same origin for each region and only the clip differs, so a
  // glyph can change colour midway. With text from 40 to 60 and the fill's edge at 50, the halves
  // get different colours.
  for (const ProgressTextRegion& region : ProgressTextRegions(layout, state_.marquee)) {
    ScopedRegion clip(CreateRectRgn(region.clip.left, region.clip.top, region.clip.right, region.clip.bottom));
    // GDI keeps its own copy of the region, so `clip` may be freed at the end of each pass.
    SelectClipRgn(dc, clip.get());
    SetTextColor(dc, region.over_bar ? text_over_bar_colour : text_colour);
    ExtTextOutW(dc, origin.x, origin.y, ETO_CLIPPED, &client, wide, static_cast<UINT>(text_length), nullptr);
  }
}

}  // namespace zantu
