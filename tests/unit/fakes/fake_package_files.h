#pragma once
// Package files in memory, with switches for failing creation and writes. Like
// the Win32 adapter it holds one file from its creation until it is deleted.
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

  std::optional<std::u16string> CreatePackageFile(const std::u16string& prefix) override {
    if (temp_fails) return Fail<std::optional<std::u16string>>(u"temp", std::nullopt);
    ++temp_files_made;
    std::u16string path =
        u"C:\\Temp\\" + prefix.substr(0, 3) + u"1A2" + static_cast<char16_t>(u'0' + temp_files_made) + u".TMP";
    files[path];
    held_ = path;
    return path;
  }
  bool BeginWriting() override {
    EndWriting();
    ++opens;
    if (open_fails || !held_) return Fail(u"open", false);
    files[*held_].clear();
    marked_complete = false;
    writing_ = true;
    return true;
  }
  bool IsWriting() const override { return writing_; }
  bool Write(std::span<const std::uint8_t> bytes) override {
    auto& data = files[*held_];
    if (write_fails_at && data.size() + bytes.size() > *write_fails_at) return Fail(u"disk full", false);
    data.insert(data.end(), bytes.begin(), bytes.end());
    return true;
  }
  void EndWriting() override { writing_ = false; }
  void MarkComplete() override { marked_complete = held_.has_value(); }
  // Counts only deletes of a held file.
  bool Delete() override {
    EndWriting();
    if (!held_) return false;
    ++deletes;
    files.erase(*held_);
    held_.reset();
    marked_complete = false;
    return true;
  }
  SystemError LastError() override { return error; }

  bool Exists(const std::u16string& path) const { return files.count(path) != 0; }

  // The error of the latest failure: "system text: <what>" with code 1,
  // unless every failure is to report `failure_error`.
  SystemError error;
  std::optional<SystemError> failure_error;
  bool marked_complete = false;  // the held file carries the mark of a complete package

 private:
  template <typename T>
  T Fail(const std::u16string& what, T value) {
    error = failure_error.value_or(SystemError{1, u"system text: " + what});
    return value;
  }
  std::optional<std::u16string> held_;
  bool writing_ = false;
};

}  // namespace zantu::testing
