#pragma once
// Package files in memory, with switches for failing creation and writes.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/package_file_port.h"

namespace zantu::testing {

class FakePackageFiles : public PackageFilePort {
 public:
  std::map<std::u16string, std::vector<std::uint8_t>> files;
  bool temp_fails = false;
  bool open_fails = false;
  std::optional<std::size_t> write_fails_at;  // total bytes written before a write fails
  int temp_files_made = 0;
  int opens = 0;
  int deletes = 0;

  std::optional<std::u16string> CreateTemporaryFile(const std::u16string& prefix) override {
    if (temp_fails) return Fail<std::optional<std::u16string>>(u"temp", std::nullopt);
    ++temp_files_made;
    std::u16string path =
        u"C:\\Temp\\" + prefix.substr(0, 3) + u"1A2" + static_cast<char16_t>(u'0' + temp_files_made) + u".TMP";
    files[path];
    return path;
  }
  bool OpenForWriting(const std::u16string& path) override {
    Close();
    ++opens;
    if (open_fails) return Fail(u"open", false);
    files[path].clear();
    open_ = path;
    return true;
  }
  bool IsOpen() const override { return open_.has_value(); }
  bool Write(std::span<const std::uint8_t> bytes) override {
    auto& data = files[*open_];
    if (write_fails_at && data.size() + bytes.size() > *write_fails_at) return Fail(u"disk full", false);
    data.insert(data.end(), bytes.begin(), bytes.end());
    return true;
  }
  void Close() override { open_.reset(); }
  bool Exists(const std::u16string& path) override { return files.count(path) != 0; }
  bool Delete(const std::u16string& path) override {
    ++deletes;
    return files.erase(path) != 0;
  }
  std::u16string LastErrorText() override { return error_text; }

  std::u16string error_text;

 private:
  template <typename T>
  T Fail(const std::u16string& what, T value) {
    error_text = u"system text: " + what;
    return value;
  }
  std::optional<std::u16string> open_;
};

}  // namespace zantu::testing
