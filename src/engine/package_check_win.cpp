#include "engine/package_check_win.h"

#include <windows.h>
// After windows.h:
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <utility>
#include <vector>

#include "platform/win/handles_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

constexpr WORD kMsiResourceId = 129;
constexpr wchar_t kMsiResourceType[] = L"MSI";

// The subject common name of the certificate that signed the verified file,
// from the state WinVerifyTrust kept; empty when there is none.
std::u16string SignerCommonName(HANDLE state) {
  CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(state);
  if (provider == nullptr) return {};
  CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
  if (signer == nullptr) return {};
  CRYPT_PROVIDER_CERT* certificate = WTHelperGetProvCertFromChain(signer, 0);
  if (certificate == nullptr || certificate->pCert == nullptr) return {};
  auto* common_name = const_cast<char*>(szOID_COMMON_NAME);
  const DWORD length = CertGetNameStringW(certificate->pCert, CERT_NAME_ATTR_TYPE, 0, common_name, nullptr, 0);
  if (length <= 1) return {};
  std::vector<wchar_t> name(length, L'\0');
  CertGetNameStringW(certificate->pCert, CERT_NAME_ATTR_TYPE, 0, common_name, name.data(), length);
  return FromWide(name.data());
}

// One Authenticode verification of a file held open, and the state
// WinVerifyTrust keeps for it, which is closed when the holder goes.
class TrustVerification {
 public:
  TrustVerification(const std::u16string& path, HANDLE file) {
    file_.cbStruct = sizeof file_;
    file_.pcwszFilePath = Wide(path);
    file_.hFile = file;  // the very file held open, not whatever the path names later
    data_.cbStruct = sizeof data_;
    data_.dwUIChoice = WTD_UI_NONE;
    data_.fdwRevocationChecks = WTD_REVOKE_NONE;
    data_.dwUnionChoice = WTD_CHOICE_FILE;
    data_.pFile = &file_;
    data_.dwStateAction = WTD_STATEACTION_VERIFY;
    status_ = WinVerifyTrust(NoWindow(), &action_, &data_);
  }
  ~TrustVerification() {
    data_.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(NoWindow(), &action_, &data_);
  }
  TrustVerification(const TrustVerification&) = delete;
  TrustVerification& operator=(const TrustVerification&) = delete;

  bool trusted() const { return status_ == ERROR_SUCCESS; }
  HANDLE state() const { return data_.hWVTStateData; }

 private:
  static HWND NoWindow() { return static_cast<HWND>(INVALID_HANDLE_VALUE); }

  WINTRUST_FILE_INFO file_ = {};
  WINTRUST_DATA data_ = {};
  GUID action_ = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  LONG status_ = 0;
};

class WinHeldPackage : public HeldPackagePort {
 public:
  WinHeldPackage(std::u16string path, ScopedFile file) : path_(std::move(path)), file_(std::move(file)) {}

  bool VerifySignature(const std::u16string& trusted_publisher) override {
    const TrustVerification verification(path_, file_.get());
    if (!verification.trusted()) return false;
    return trusted_publisher.empty() || SignerCommonName(verification.state()) == trusted_publisher;
  }

  std::optional<std::array<std::uint8_t, 2>> FirstTwoBytes() override {
    LARGE_INTEGER start = {};
    if (!SetFilePointerEx(file_.get(), start, nullptr, FILE_BEGIN)) return std::nullopt;
    std::array<std::uint8_t, 2> bytes = {};
    DWORD read = 0;
    if (!ReadFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
        read != bytes.size()) {
      return std::nullopt;
    }
    return bytes;
  }

  bool HasMsiResource129() override {
    const ScopedModule module(LoadLibraryExW(Wide(path_), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    return module && FindResourceW(module.get(), MAKEINTRESOURCEW(kMsiResourceId), kMsiResourceType) != nullptr;
  }

 private:
  std::u16string path_;
  ScopedFile file_;
};

}  // namespace

std::unique_ptr<HeldPackagePort> WinPackages::Hold(const std::u16string& path) {
  // Others may read (the installer, the resource loader, the signature check),
  // but not write, rename or delete while it is held.
  ScopedFile file(
      CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return nullptr;
  return std::make_unique<WinHeldPackage>(path, std::move(file));
}

}  // namespace zantu
