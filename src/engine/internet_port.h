#pragma once
// The HTTP download as the download worker sees it. OpenSession mirrors
// InternetOpenW; OpenUrl does for an http or https address what
// InternetOpenUrlW does, which the Windows adapter spells out as
// InternetConnectW, HttpOpenRequestW and HttpSendRequestW so that its time-outs
// reach the connection; the response's calls mirror HttpQueryInfoW and
// InternetReadFile. Closing is destruction (the file before its session).
// Every failing call leaves its error in LastError().
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/system_error.h"

namespace zantu {

// INTERNET_OPEN_TYPE_* values.
enum class InternetAccess : std::uint32_t {
  kPreconfigured = 0,  // INTERNET_OPEN_TYPE_PRECONFIG
  kDirect = 1,         // INTERNET_OPEN_TYPE_DIRECT
};

// INTERNET_FLAG_* values the download uses.
namespace internet_flags {
inline constexpr std::uint32_t kReload = 0x80000000u;
inline constexpr std::uint32_t kNoCacheWrite = 0x04000000u;
inline constexpr std::uint32_t kTransferBinary = 0x00000002u;
}  // namespace internet_flags

// Fetch the address afresh and keep it out of WinINet's cache: the package is
// written to a file of ours anyway, and a cached copy would double the disk use
// and slow the transfer.
inline constexpr std::uint32_t kPackageUrlFlags =
    internet_flags::kReload | internet_flags::kTransferBinary | internet_flags::kNoCacheWrite;

// An opened address with its response.
class InternetFilePort {
 public:
  virtual ~InternetFilePort() = default;
  // The numeric HTTP status, or nullopt when it cannot be had.
  [[nodiscard]] virtual std::optional<std::uint32_t> StatusCode() = 0;
  // The reason phrase of the status line ("Not Found"); may be empty.
  virtual std::u16string StatusText() = 0;
  // The Content-Length header as sent, or nullopt when the response has none.
  [[nodiscard]] virtual std::optional<std::u16string> ContentLengthHeader() = 0;
  // Reads up to buffer.size() bytes; 0 at the end of the body; nullopt on an
  // error.
  [[nodiscard]] virtual std::optional<std::size_t> Read(std::span<std::uint8_t> buffer) = 0;
};

class InternetSessionPort {
 public:
  virtual ~InternetSessionPort() = default;
  // Opens the address with the INTERNET_FLAG_* flags and sends the request;
  // nullptr on an error, an address that is not http or https included.
  [[nodiscard]] virtual std::unique_ptr<InternetFilePort> OpenUrl(const std::u16string& address,
                                                                  std::uint32_t flags) = 0;
};

class InternetPort {
 public:
  virtual ~InternetPort() = default;
  // Opens a session with the access type; nullptr on an error.
  [[nodiscard]] virtual std::unique_ptr<InternetSessionPort> OpenSession(InternetAccess access) = 0;
  // The error of the latest failed call made through this port or the
  // objects it made.
  virtual SystemError LastError() = 0;
};

}  // namespace zantu
