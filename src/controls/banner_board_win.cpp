/*
 * Draws the banners and runs their fade on a window timer. ShowNextBoardItem asks BannerFade for
 * the next banner, starts the timer and has the parent repaint; each tick then advances the fade
 * and redraws the board at once. Paint brings the kept frame up to the current step through
 * UpdateFrame and copies it to the screen, while printing goes straight to DrawItem. The fade
 * number and the transparency together tell whether the kept frame is still current.
 */
#include "controls/banner_board_win.h"

#include "controls/geometry_win.h"
#include "controls/parent_background_win.h"

namespace zantu {
namespace {

constexpr int kTextFontHeight = 16;
constexpr int kTitleFontHeight = 18;

HFONT MakeArial(int height, int weight) {
  LOGFONTW lf{};
  // A positive height is matched against the font's cell height, internal leading included, not
  // against the character height.
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = ANTIALIASED_QUALITY;
  wcscpy_s(lf.lfFaceName, LF_FACESIZE, L"Arial");
  return CreateFontIndirectW(&lf);
}

void DrawPlainText(HDC dc, const std::u16string& text, const Rect& where) {
  RECT r = ToRECT(where);
  // Format 0: left, top, several lines, "&&" shown as one ampersand.
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &r, 0);
}

}  // namespace

BoardItem::BoardItem(int picture_id, std::u16string_view t, std::u16string_view first, std::u16string_view second)
    : title(t), first_text(first), second_text(second) {
  (void)picture.LoadFromResource(nullptr, picture_id);  // it traces a failure: the item shows no picture
}

BannerBoard::BannerBoard()
    : first_text_font_(MakeArial(kTextFontHeight, FW_BOLD)),
      second_text_font_(MakeArial(kTextFontHeight, FW_NORMAL)),
      title_font_(MakeArial(kTitleFontHeight, FW_BOLD)) {}

BannerBoard::~BannerBoard() {
  // fade_timer_ is nonzero only while a fade runs, as OnFadeTimer clears it at the last step.
  if (hwnd() && fade_timer_) KillTimer(hwnd(), kFadeTimer);
}

bool BannerBoard::AddBoardItem(int picture_id, std::u16string_view title, std::u16string_view first_text,
                               std::u16string_view second_text) {
  items_.push_back(std::make_unique<BoardItem>(picture_id, title, first_text, second_text));
  return true;
}

void BannerBoard::RemoveAllBoardItems() {
  items_.clear();
  fade_.Clear();
  // The new number keeps a frame drawn for a removed banner from passing as the current one. The
  // timer is left alone, because only the fade's last step lets Begin accept another request.
  ++fade_number_;
}

void BannerBoard::ShowNextBoardItem() {
  // Without a window no timer could end the fade.
  if (!hwnd() || !fade_.Begin(items_.size())) return;
  // Begin also succeeds when it moves past the last banner to none. The timer then runs a whole
  // fade over an empty board, and further requests are dropped until it ends.
  ++fade_number_;
  fade_timer_ = SetTimer(hwnd(), kFadeTimer, static_cast<UINT>(fade_interval_), nullptr);
  // The parent repaints the board's area at once, so the old banner goes.
  HWND parent = GetParent(hwnd());
  if (!parent) return;
  RECT area = client_;
  // The parent needs the area in its own client coordinates; the rectangle is converted as two
  // points.
  MapWindowPoints(hwnd(), parent, reinterpret_cast<POINT*>(&area), 2);
  RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void BannerBoard::OnFadeTimer() {
  // The last step stops the timer, but the redraw below still has to follow, since that step is
  // the one that makes the banner opaque.
  if (fade_.Step()) {
    KillTimer(hwnd(), kFadeTimer);
    fade_timer_ = 0;
  }
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void BannerBoard::Paint(HDC dc, bool printed) {
  GetClientRect(hwnd(), &client_);
  const auto current = fade_.current();
  if (!current || *current >= items_.size()) {
    // With no banner showing, the kept frame is given up, so the next one starts from a fresh
    // background. Printing leaves the kept frame as it is.
    if (!printed) frame_step_.reset();
    return;
  }
  BoardItem& item = *items_[*current];
  if (printed) {
    DrawItem(dc, item);
    return;
  }
  const int width = client_.right - client_.left;
  const int height = client_.bottom - client_.top;
  // When no frame can be kept, the step is drawn directly on the target, and resetting the step
  // makes a later frame start from the background.
  if (!UpdateFrame(dc, item, width, height)) {
    frame_step_.reset();
    DrawItem(dc, item);
    return;
  }
  // This relies on Prepare, called again with the same size, handing back the surface UpdateFrame
  // has just brought up to date.
  BitBlt(dc, 0, 0, width, height, frame_.Prepare(dc, width, height), 0, 0, SRCCOPY);
}

bool BannerBoard::UpdateFrame(HDC dc, BoardItem& item, int width, int height) {
  const bool same_size = frame_size_.cx == width && frame_size_.cy == height;
  HDC frame = frame_.Prepare(dc, width, height);
  if (!frame) return false;
  const FrameStep step{fade_number_, fade_.transparency()};
  // Fade 3 kept at 80 and now at 70 is drawn over the kept frame; a repaint still at 70 returns
  // here without drawing; fade 4, or another size, first gets a new background.
  if (frame_step_ && same_size && *frame_step_ == step) return true;
  if (!frame_step_ || !same_size || frame_step_->fade != step.fade) {
    // A new banner starts over what the dialog shows behind the board, which
    // is what the screen holds there now (ShowNextBoardItem has had it
    // repainted); without a parent that erases, the screen is copied.
    if (!PaintParentBackground(hwnd(), frame)) BitBlt(frame, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  }
  DrawItem(frame, item);
  // Recorded only once the drawing is done, so that step and size describe what the frame really
  // holds.
  frame_step_ = step;
  frame_size_ = {width, height};
  return true;
}

void BannerBoard::DrawItem(HDC dc, BoardItem& item) {
  item.picture.DrawFaded(0, 0, dc, fade_.transparency());
  DrawTexts(dc, item);
}

void BannerBoard::DrawTexts(HDC dc, const BoardItem& item) {
  const BannerColours colours = BannerColoursAt(fade_.transparency());
  const BannerTextRects rects =
      LayoutBannerTexts({client_.left, client_.top, client_.right, client_.bottom}, text_top_offset_, item.first_text);
  // The context belongs to the caller or to the kept frame, so its state is saved before fonts,
  // colours and background mode are changed.
  const ScopedSaveDc saved(dc);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, title_font_.get());
  SetTextColor(dc, colours.grey);
  DrawPlainText(dc, item.title, rects.title);
  SelectObject(dc, first_text_font_.get());
  SetTextColor(dc, colours.accent);
  DrawPlainText(dc, item.first_text, rects.first);
  SelectObject(dc, second_text_font_.get());
  SetTextColor(dc, colours.grey);
  DrawPlainText(dc, item.second_text, rects.second);
}

LRESULT BannerBoard::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // A WM_PAINT with a nonzero wparam brings its own device context and is treated like printing:
  // it neither uses nor changes the kept frame.
  const bool printed = message == WM_PRINTCLIENT || (message == WM_PAINT && wparam);
  if (PaintMessage(message, wparam, [this, printed](HDC dc) { Paint(dc, printed); })) return 0;
  switch (message) {
    case WM_TIMER: {
      const LRESULT result = DefaultProc(message, wparam, lparam);
      if (wparam == kFadeTimer) OnFadeTimer();
      return result;
    }
    default:
      return DefaultProc(message, wparam, lparam);
  }
}

}  // namespace zantu
