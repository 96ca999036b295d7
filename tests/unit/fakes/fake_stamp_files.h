#pragma once
// Files in memory for build mode's stamping: a map of path to bytes that
// starts with the installer "setup.exe", and either operation can be made to
// fail.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/build_mode.h"

namespace zantu::testing {

class MemoryStampFiles : public StampFilePort {
 public:
  bool CopyReplacing(const std::u16string& from, const std::u16string& to) override {
    auto it = files.find(from);
    if (it == files.end() || refuse_copy) return false;
    files[to] = it->second;
    return true;
  }
  bool AppendToExisting(const std::u16string& path, const std::vector<std::uint8_t>& bytes) override {
    auto it = files.find(path);
    if (it == files.end() || refuse_open) return false;
    it->second.insert(it->second.end(), bytes.begin(), bytes.end());
    return true;
  }

  std::map<std::u16string, std::vector<std::uint8_t>> files{{u"setup.exe", {'M', 'Z'}}};
  bool refuse_copy = false, refuse_open = false;
};

}  // namespace zantu::testing
