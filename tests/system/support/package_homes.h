#pragma once
// The package homes the installer makes in the temporary folder, which it
// inherits from the test that starts it, found by the names the package home
// itself gives them and recognises (engine/package_names.h): folders
// "ZANTU-" and eight hexadecimal digits, and in them the package files
// "ZAN" and four.
#include <set>
#include <string>
#include <vector>

namespace zantu::systest {

// This program's temporary folder, ending in a backslash.
std::wstring TemporaryFolder();

// The full paths of the package files in every package home.
std::set<std::wstring> PackageFiles();

// The package files there were when it was made; those that came since can be
// listed and deleted.
class PackageSnapshot {
 public:
  PackageSnapshot() : before_(PackageFiles()) {}

  // The package files that were not there when the snapshot was taken.
  std::vector<std::wstring> Added() const;
  // Deletes the added package files, their complete marks, and their folders
  // once empty. A file the installer still holds stays.
  void DeleteAdded() const;

 private:
  std::set<std::wstring> before_;
};

}  // namespace zantu::systest
