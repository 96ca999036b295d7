/*
 * Decides by the token's group list: it opens a token, copies its groups into a buffer, builds the
 * SID of the built-in Administrators group and compares the two. Failure at any step gives false,
 * the same answer as not being a member.
 */
#include "app/rights_check_win.h"

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/win/handles_win.h"

namespace zantu {

namespace {

struct SidTraits {
  using Handle = PSID;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { FreeSid(h); }
};

}  // namespace

bool IsAdministratorsMember() {
  HANDLE raw = nullptr;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, &raw)) {
    // Only a thread without a token of its own falls back to the process token; any other error
    // ends the check.
    if (GetLastError() != ERROR_NO_TOKEN) return false;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return false;
  }
  ScopedHandle token(raw);

  DWORD needed = 0;
  // This call passes no buffer and is expected to fail; it only yields the size for the second
  // one.
  if (GetTokenInformation(token.get(), TokenGroups, nullptr, 0, &needed) || GetLastError() != ERROR_INSUFFICIENT_BUFFER)
    return false;
  std::vector<std::uint8_t> block(needed);
  if (!GetTokenInformation(token.get(), TokenGroups, block.data(), needed, &needed)) return false;

  SID_IDENTIFIER_AUTHORITY nt_authority = SECURITY_NT_AUTHORITY;
  PSID raw_sid = nullptr;
  if (!AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0,
                                0, &raw_sid))
    return false;
  UniqueHandle<SidTraits> administrators(raw_sid);

  const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(block.data());
  for (DWORD i = 0; i < groups->GroupCount; ++i)
    if (EqualSid(groups->Groups[i].Sid, administrators.get())) return true;
  return false;
}

}  // namespace zantu
