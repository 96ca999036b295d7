// The installer's PE load configuration. Its one field that matters here is
// DependentLoadFlags: from Windows 10 1607 on, the loader then resolves the
// DLLs that static imports pull in (before any of our code runs) from the
// system folder only. ld 2.40 does not point the image's load configuration
// directory at this object by itself; cmake/set_load_config.sh does so after
// the link.
#include <windows.h>

#include <cstddef>

namespace {

// The 32-bit layout up to the SafeSEH fields (0x48 bytes, the size Windows
// has read since Windows XP SP2). MinGW's header predates DependentLoadFlags.
struct LoadConfiguration32 {
  DWORD Size;
  DWORD TimeDateStamp;
  WORD MajorVersion;
  WORD MinorVersion;
  DWORD GlobalFlagsClear;
  DWORD GlobalFlagsSet;
  DWORD CriticalSectionDefaultTimeout;
  DWORD DeCommitFreeBlockThreshold;
  DWORD DeCommitTotalFreeThreshold;
  DWORD LockPrefixTable;
  DWORD MaximumAllocationSize;
  DWORD VirtualMemoryThreshold;
  DWORD ProcessHeapFlags;
  DWORD ProcessAffinityMask;
  WORD CSDVersion;
  WORD DependentLoadFlags;
  DWORD EditList;
  DWORD SecurityCookie;
  DWORD SEHandlerTable;  // none: the image makes no SafeSEH claim
  DWORD SEHandlerCount;
};
static_assert(offsetof(LoadConfiguration32, DependentLoadFlags) == 0x36);
static_assert(sizeof(LoadConfiguration32) == 0x48);

}  // namespace

extern "C" {
// The name the linker and the post-link step look for.
extern const LoadConfiguration32 _load_config_used;
const LoadConfiguration32 _load_config_used = {sizeof(LoadConfiguration32),  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                               LOAD_LIBRARY_SEARCH_SYSTEM32, 0, 0, 0, 0};
}
