#pragma once
// Every registry key and value the installer touches, and the shared routines
// that read and write the product's settings key.
//
// Opening rules used across the program:
//  - write-or-create: open for writing, else create; if both fail the write is
//    skipped silently;
//  - existing only: open with full access and write only when that succeeds;
//  - read: open for reading; a failure counts as an absent value.
#include <cstdint>
#include <string>

#include "config/product_names.h"
#include "platform/registry_port.h"

namespace zantu {

namespace product_settings {
// Under HKEY_CURRENT_USER.
inline constexpr auto& kKeyPath = product_names::kSettingsKeyPath;
inline constexpr char16_t kLinksSubkey[] = u"Links";

// Values of the product settings key.
inline constexpr char16_t kLanguage[] = u"Language";                   // REG_DWORD, ELanguage
inline constexpr char16_t kInstallFolder[] = u"installfolder";         // REG_SZ
inline constexpr char16_t kTray[] = u"Tray";                           // REG_DWORD 1/0
inline constexpr char16_t kUpdateAutoCheck[] = u"update_auto_check";   // REG_DWORD 1/0
inline constexpr char16_t kBaloon[] = u"Baloon";                       // REG_DWORD 1/0
inline constexpr char16_t kMainDlgMode[] = u"MainDlgMode";             // REG_DWORD, page when cancelled
inline constexpr char16_t kThankYouLink[] = u"THANKYOU_LINK";          // REG_SZ
inline constexpr char16_t kSupportLink[] = u"SUPPORT_LINK";            // REG_SZ
inline constexpr char16_t kCustomerZoneLink[] = u"CUSTOMERZONE_LINK";  // REG_SZ
inline constexpr char16_t kJoinLink[] = u"JOIN_LINK";                  // REG_SZ
inline constexpr char16_t kHwnd[] = u"hwnd";                           // 32-bit, written by the product
}  // namespace product_settings

namespace system_keys {
// Start-up entry, under HKEY_CURRENT_USER.
inline constexpr char16_t kRunOncePath[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
inline constexpr auto& kRunOnceValue = product_names::kStartUpEntry;
// Installed programs, under HKEY_LOCAL_MACHINE; read only.
inline constexpr char16_t kUninstallPath[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr char16_t kDisplayName[] = u"DisplayName";
inline constexpr char16_t kUninstallString[] = u"UninstallString";
}  // namespace system_keys

// Opens ProductSettingsKey with that access, or creates it with the same
// access. False when both fail.
[[nodiscard]] bool OpenOrCreateProductKey(RegistryPort& registry, RegAccess access, ScopedRegKey& key);
// Opens an existing ProductSettingsKey with full access; never creates it.
[[nodiscard]] bool OpenProductKeyExisting(RegistryPort& registry, ScopedRegKey& key);

// The writers below answer false when the key or the value could not be
// written; WinRegistry traces each such failure, so a caller that goes on
// regardless may drop the answer.

// Writes a REG_DWORD / a REG_SZ (its byte count includes the NUL) to an open key.
bool WriteDwordValue(RegistryPort& registry, RegKey key, const std::u16string& name, std::uint32_t value);
bool WriteStringValue(RegistryPort& registry, RegKey key, const std::u16string& name, const std::u16string& text);

// Reads a value of ProductSettingsKey as text: a zero-filled 256-byte buffer,
// grown while the answer is ERROR_MORE_DATA, the text taken up to its first
// NUL. The type is reported, not checked. On failure *text and *type are left
// as they were.
[[nodiscard]] bool ReadProductString(RegistryPort& registry, const std::u16string& name, std::u16string* text,
                                     std::uint32_t* type);

// Reads "hwnd" from an open ProductSettingsKey into a 4-byte buffer whatever
// its type. The key stays open: it belongs to the caller. On failure *hwnd is
// left as it was.
[[nodiscard]] bool ReadProductHwnd(RegistryPort& registry, RegKey key, std::uint32_t* hwnd);

// Writes "installfolder" (write-or-create).
bool SaveInstallFolder(RegistryPort& registry, const std::u16string& folder);

// Writes one DWORD value of ProductSettingsKey (write-or-create).
bool SaveProductDword(RegistryPort& registry, const std::u16string& name, std::uint32_t value);

}  // namespace zantu
