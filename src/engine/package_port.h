#pragma once
// The downloaded package as the installation worker examines it. The package
// is held open from before the signature check until the installer has ended,
// sharing only reading, so it cannot be rewritten or replaced in between.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zantu {

class HeldPackagePort {
 public:
  virtual ~HeldPackagePort() = default;
  // WinVerifyTrust with WINTRUST_ACTION_GENERIC_VERIFY_V2, no user interface,
  // on the held file; then, unless trusted_publisher is empty, the signer
  // certificate's subject common name must equal it.
  [[nodiscard]] virtual bool VerifySignature(const std::u16string& trusted_publisher) = 0;
  // The first two bytes of the file; nullopt when it has fewer or cannot be
  // read.
  [[nodiscard]] virtual std::optional<std::array<std::uint8_t, 2>> FirstTwoBytes() = 0;
  // The file loads as a data-file module that has a resource of type "MSI"
  // with id 129.
  virtual bool HasMsiResource129() = 0;
};

class PackagePort {
 public:
  virtual ~PackagePort() = default;
  // Opens the package for reading, denying writes and deletion to others;
  // nullptr when it cannot be opened.
  [[nodiscard]] virtual std::unique_ptr<HeldPackagePort> Hold(const std::u16string& path) = 0;
};

}  // namespace zantu
