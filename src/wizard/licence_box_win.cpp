/*
 * Shows an RTF document in a rich edit control made from the first library in a short list that
 * yields a window. Create must succeed first, since StreamRtf and SetTabStop do nothing without a
 * window. A caller takes the bytes from CopyRtfResource and hands them to StreamRtf, and the
 * control then pulls them through ReadStream piece by piece.
 */
#include "wizard/licence_box_win.h"

#include <richedit.h>

#include <cstring>
#include <span>
#include <utility>

#include "platform/win/resource_bytes_win.h"
#include "platform/win/system_library_win.h"

namespace zantu {

namespace {

struct RichEditLibrary {
  const wchar_t* dll;
  const wchar_t* window_class;
};
constexpr RichEditLibrary kRichEditLibraries[] = {
    {L"msftedit.dll", L"RICHEDIT50W"},
    {L"riched20.dll", L"RichEdit20W"},
};

constexpr DWORD kLicenceStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY;

// The document being streamed in and how far the control has read.
struct StreamSource {
  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
};

// The control calls this until a call gives no bytes. With 10,000 bytes and room for 4,096 the
// counts are 4,096, 4,096, 1,808 and then 0, which ends the stream.
DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* source = reinterpret_cast<StreamSource*>(cookie);
  const std::size_t left = source->bytes.size() - source->offset;
  const std::size_t count = left < static_cast<std::size_t>(wanted) ? left : static_cast<std::size_t>(wanted);
  if (count > 0) std::memcpy(buffer, source->bytes.data() + source->offset, count);
  source->offset += count;
  *given = static_cast<LONG>(count);
  return 0;
}

}  // namespace

bool LicenceBox::Create(HWND dialog, int id, const RECT& rect) {
  for (const RichEditLibrary& library : kRichEditLibraries) {
    ScopedModule module(LoadSystemLibrary(library.dll));
    if (!module) continue;
    window_ = CreateWindowExW(0, library.window_class, L"", kLicenceStyle, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    // The module is still held by the local here, so a failed try lets its library go before the
    // next one is loaded. Only the library whose class made the window moves on to library_.
    if (!window_) continue;
    library_ = std::move(module);
    return true;
  }
  return false;
}

void LicenceBox::StreamRtf(std::span<const std::uint8_t> rtf) {
  if (!window_) return;
  // The default limit of 32,767 characters would cut a longer document.
  SendMessageW(window_, EM_EXLIMITTEXT, 0, static_cast<LPARAM>(rtf.size() + 1));
  // Both structures can live on the stack, because SendMessageW returns only after the control has
  // finished reading.
  StreamSource source{rtf};
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
  stream.pfnCallback = &ReadStream;
  SendMessageW(window_, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

void LicenceBox::SetTabStop(bool on) {
  if (!window_) return;
  const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
  SetWindowLongPtrW(window_, GWL_STYLE, on ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP)));
  // Tabbed into, a box would have all its text selected and be scrolled to
  // its end; the licence keeps its place and is read from where it was.
  SendMessageW(window_, EM_SETOPTIONS, on ? ECOOP_OR : ECOOP_AND, on ? ECO_SAVESEL : ~static_cast<LPARAM>(ECO_SAVESEL));
}

std::optional<std::vector<std::uint8_t>> CopyRtfResource(HMODULE module, int id) {
  if (!module) module = GetModuleHandleW(nullptr);
  const std::optional<std::span<const std::uint8_t>> bytes = ResourceBytes(module, id, L"RTF");
  if (!bytes) return std::nullopt;
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

}  // namespace zantu
