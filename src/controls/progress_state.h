#pragma once
// The state of the skinned progress bar and its answers to the progress-bar
// messages. The window procedure hands every message of the table below to
// HandleProgressMessage and carries out what the reply asks for (repaint,
// marquee timer and style, filling the caller's range pair), so the message
// semantics can be checked without a window.
#include <cstdint>
#include <optional>

#include "controls/geometry.h"

namespace zantu {

// Standard progress-bar messages (PBM_*), with the values of commctrl.h.
inline constexpr std::uint32_t kPbmSetRange = 0x401;
inline constexpr std::uint32_t kPbmSetPos = 0x402;
inline constexpr std::uint32_t kPbmDeltaPos = 0x403;
inline constexpr std::uint32_t kPbmSetStep = 0x404;
inline constexpr std::uint32_t kPbmStepIt = 0x405;
inline constexpr std::uint32_t kPbmSetRange32 = 0x406;
inline constexpr std::uint32_t kPbmGetRange = 0x407;
inline constexpr std::uint32_t kPbmGetPos = 0x408;
inline constexpr std::uint32_t kPbmSetBarColor = 0x409;
inline constexpr std::uint32_t kPbmSetMarquee = 0x40A;
inline constexpr std::uint32_t kPbmSetBkColor = 0x2001;

// The control's own messages: WM_USER + 100 to WM_USER + 108.
inline constexpr std::uint32_t TPM_GETBARCOLOR = 0x464;
inline constexpr std::uint32_t TPM_GETBKCOLOR = 0x465;
inline constexpr std::uint32_t TPM_SETTEXTCOLOR = 0x466;
inline constexpr std::uint32_t TPM_GETTEXTCOLOR = 0x467;
inline constexpr std::uint32_t TPM_SETTEXTBKCOLOR = 0x468;
inline constexpr std::uint32_t TPM_GETTEXTBKCOLOR = 0x469;
inline constexpr std::uint32_t TPM_SHOWPERCENT = 0x46A;
inline constexpr std::uint32_t TPM_SETTEXTALIGN = 0x46B;
inline constexpr std::uint32_t TPM_SETMARQUEESIZE = 0x46C;

// Text alignment values of TPM_SETTEXTALIGN; any other value centres.
inline constexpr int kProgressAlignLeft = 0;
inline constexpr int kProgressAlignCentre = 1;
inline constexpr int kProgressAlignRight = 2;

// The step before any PBM_SETSTEP, as the standard progress bar has it.
inline constexpr int kDefaultProgressStep = 10;

struct ProgressState {
  std::uint32_t show_percent = 1;
  Colour bar_colour = kDefaultColour;
  Colour background_colour = kDefaultColour;
  Colour text_colour = kDefaultColour;           // over the empty track
  Colour text_over_bar_colour = kDefaultColour;  // over the filled part
  int text_alignment = kProgressAlignCentre;
  int position = 0;
  int step = kDefaultProgressStep;
  int minimum = 0;
  int maximum = 100;
  int marquee_block_size = 10;  // percent of the client width
  bool marquee = false;         // mirrors the window's PBS_MARQUEE style
};

// System colours that stand in for colours left at kDefaultColour.
struct ProgressSystemColours {
  Colour highlight = 0;    // bar colour
  Colour button_face = 0;  // background colour
  Colour window_text = 0;  // text colour
  Colour window = 0;       // text colour over the bar
};

struct ProgressReply {
  enum class Marquee { kUnchanged, kStart, kStop };

  std::intptr_t result = 0;
  bool repaint = false;  // immediate, synchronous repaint with erasing
  Marquee marquee = Marquee::kUnchanged;
  std::uint32_t marquee_interval_ms = 0;  // with kStart
  bool fill_range_pair = false;           // PBM_GETRANGE: copy minimum and maximum into
                                          // lParam's pair if given
};

// Applies one message to the state. Returns nullopt for a message that is not
// one of the progress bar's (the window procedure then passes it on).
std::optional<ProgressReply> HandleProgressMessage(ProgressState& state, std::uint32_t message, std::uintptr_t wparam,
                                                   std::intptr_t lparam, const ProgressSystemColours& system);

// Highest position PBM_SETPOS accepts: the maximum, or in marquee mode a
// little beyond it so that the block can run out past the end.
int ProgressUpperLimit(const ProgressState& state);

// The marquee block's place, shared by every progress bar of the program.
struct MarqueeBlock {
  static constexpr int kMargin = 3;
  int x = kMargin;
  bool rightwards = true;

  // One timer tick: one pixel on, turning at the margins of the client width.
  void Step(int client_width, int image_width);
};

}  // namespace zantu
