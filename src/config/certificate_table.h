#pragma once
// Where a code signature lies in a PE file: the certificate table that the
// security directory of the optional header points at. Authenticode's hash
// leaves the table out, so bytes inside or after it are not covered by the
// signature.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zantu {

struct CertificateTable {
  std::size_t offset = 0;  // file offset of the table's first byte
  std::size_t size = 0;    // the directory's size field

  bool operator==(const CertificateTable&) const = default;
};

// The certificate table named by the file's security directory, when the
// bytes are a PE file (PE32 or PE32+) whose directory has an entry for it with
// a size other than 0. Never reads outside the data. The table itself is not
// looked at: it may reach past the end of the data.
std::optional<CertificateTable> FindCertificateTable(const std::uint8_t* data, std::size_t size);

}  // namespace zantu
