#pragma once
// PackagePort over CreateFileW, WinVerifyTrust and the resource loader.
#include "engine/package_port.h"

namespace zantu {

class WinPackages : public PackagePort {
 public:
  std::unique_ptr<HeldPackagePort> Hold(const std::u16string& path) override;
};

}  // namespace zantu
