/*
 * Keeps registry keys and values in maps, so code written against RegistryPort can run and be
 * checked without a real registry. A test seeds entries with full paths that start at a root,
 * while the code under test reaches the same entries through handles. A handle is just a number
 * mapped to a normalised full path, and the value calls look the key up again by that path. Both
 * routes share one key map, so a test sees at once what the code wrote. The failure switches act
 * on the port calls only, not on the seeding and inspection helpers.
 */
#pragma once
// An in-memory registry with the semantics of the Win32 calls the code uses:
// case-insensitive key and value names, values kept in insertion order (as
// RegEnumValueW reports them on a fresh key), ERROR_MORE_DATA with the needed
// size, ERROR_NO_MORE_ITEMS past the end, and keys that can be made to refuse
// opening, creation, counting their values or listing their subkeys.
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/registry_port.h"
#include "platform/utf16.h"

namespace zantu::testing {

// Nothing here erases a key, only single values, so a path that once existed stays known for the
// life of the object.
class FakeRegistry : public RegistryPort {
 public:
  struct Value {
    std::u16string name;
    std::uint32_t type = reg_type::kNone;
    std::vector<std::uint8_t> data;
  };

  // Paths are written "HKCU\\Software\\..." or "HKLM\\...".
  void SetString(const std::u16string& path, const std::u16string& name, const std::u16string& text,
                 std::uint32_t type = reg_type::kSz) {
    // The two zero bytes are the UTF-16 terminator and count in the stored size: D:\Z has 4
    // characters and takes 8 + 2 = 10 bytes.
    auto bytes = Utf16LeBytes(text);
    bytes.push_back(0);
    bytes.push_back(0);
    SetRaw(path, name, type, bytes);
  }
  // Lays the number out low byte first, so 0x1234 is stored as 34 12 00 00, the order GetDword
  // expects.
  void SetDword(const std::u16string& path, const std::u16string& name, std::uint32_t v) {
    SetRaw(path, name, reg_type::kDword,
           {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)});
  }
  // An existing value keeps its position and the first spelling of its name; only type and data
  // are replaced. A new one goes to the end.
  void SetRaw(const std::u16string& path, const std::u16string& name, std::uint32_t type,
              std::vector<std::uint8_t> data) {
    auto& key = Touch(path);
    if (auto* v = FindValue(key, name)) {
      v->type = type;
      v->data = std::move(data);
    } else {
      key.values.push_back({name, type, std::move(data)});
    }
  }
  void AddKey(const std::u16string& path) { Touch(path); }

  bool HasKey(const std::u16string& path) const { return keys_.count(Norm(path)) != 0; }
  // The pointer leads into the key's value vector, so adding or deleting a value of that key can
  // invalidate it.
  const Value* Get(const std::u16string& path, const std::u16string& name) const {
    auto it = keys_.find(Norm(path));
    if (it == keys_.end()) return nullptr;
    for (const auto& v : it->second.values)
      if (Norm(v.name) == Norm(name)) return &v;
    return nullptr;
  }
  // The value as text up to its first NUL, or nullptr-like empty optional.
  bool GetString(const std::u16string& path, const std::u16string& name, std::u16string* out) const {
    const Value* v = Get(path, name);
    // On false *out keeps its old content, so the caller has to look at the result.
    if (!v) return false;
    *out = Utf16FromLeBytes(v->data.data(), v->data.size());
    return true;
  }
  // Ignores the type and asks only for exactly 4 bytes of data. The top byte is made unsigned
  // before its shift, because as an int it could run into the sign bit.
  bool GetDword(const std::u16string& path, const std::u16string& name, std::uint32_t* out) const {
    const Value* v = Get(path, name);
    if (!v || v->data.size() != 4) return false;
    *out = v->data[0] | (v->data[1] << 8) | (v->data[2] << 16) | (std::uint32_t{v->data[3]} << 24);
    return true;
  }
  std::size_t ValueCount(const std::u16string& path) const {
    auto it = keys_.find(Norm(path));
    return it == keys_.end() ? 0 : it->second.values.size();
  }

  // Failure injection.
  void RefuseOpen(const std::u16string& path) { refuse_open_.insert(Norm(path)); }
  // Holds whether or not the key exists, whereas RefuseOpen blocks creation only for a key that is
  // already there.
  void RefuseCreate(const std::u16string& path) { refuse_create_.insert(Norm(path)); }
  void FailValueCount(const std::u16string& path) { fail_count_.insert(Norm(path)); }
  // EnumKey on that key answers access denied for its first `failing_calls`
  // calls, then no more items: a caller that ignored the error still ends,
  // and key_enumerations() shows how often it asked.
  void FailKeyEnumeration(const std::u16string& path, int failing_calls) {
    fail_enumeration_[Norm(path)] = failing_calls;
  }
  int key_enumerations() const { return key_enumerations_; }

  // Handles given out and not yet closed; 0 at the end of a test shows that each was closed again.
  std::size_t OpenHandles() const { return handles_.size(); }

  // RegistryPort
  long OpenKey(RegKey parent, const std::u16string& path, RegAccess, RegKey* key) override {
    const auto full = Join(parent, path);
    // Join returns an empty path when the parent is neither a root nor an open handle.
    if (full.empty()) return reg_status::kInvalidParameter;
    // Checked before existence, so a refused path answers access denied even if there is no such
    // key.
    if (refuse_open_.count(full)) return reg_status::kAccessDenied;
    if (!keys_.count(full)) return reg_status::kFileNotFound;
    *key = NewHandle(full);
    return reg_status::kSuccess;
  }
  long CreateKey(RegKey parent, const std::u16string& path, RegAccess, RegKey* key) override {
    const auto full = Join(parent, path);
    if (full.empty()) return reg_status::kInvalidParameter;
    if (refuse_create_.count(full)) return reg_status::kAccessDenied;
    // Creating an existing key amounts to opening it, so the refusal to open counts here too; a
    // missing key is still created.
    if (refuse_open_.count(full) && keys_.count(full)) return reg_status::kAccessDenied;
    Touch(full);
    *key = NewHandle(full);
    return reg_status::kSuccess;
  }
  long QueryValue(RegKey key, const std::u16string& name, std::uint32_t* type, std::uint8_t* data,
                  std::uint32_t* size) override {
    auto* k = KeyOf(key);
    if (!k) return reg_status::kInvalidParameter;
    auto* v = FindValue(*k, name);
    if (!v) return reg_status::kFileNotFound;
    // Set before the size check, so the caller learns the type even when the answer is kMoreData.
    if (type) *type = v->type;
    const auto needed = static_cast<std::uint32_t>(v->data.size());
    // Without a size the caller can ask only for existence and type; a buffer of unknown length is
    // rejected.
    if (!size) return data ? reg_status::kInvalidParameter : reg_status::kSuccess;
    // A null buffer skips this and succeeds with the needed size, which serves the usual pair of
    // calls: ask for the size, then read. A short buffer gets no bytes at all.
    if (data && *size < needed) {
      *size = needed;
      return reg_status::kMoreData;
    }
    if (data) std::copy(v->data.begin(), v->data.end(), data);
    *size = needed;
    return reg_status::kSuccess;
  }
  long SetValue(RegKey key, const std::u16string& name, std::uint32_t type, const std::uint8_t* data,
                std::uint32_t size) override {
    auto* k = KeyOf(key);
    if (!k) return reg_status::kInvalidParameter;
    std::vector<std::uint8_t> bytes(data, data + size);
    if (auto* v = FindValue(*k, name)) {
      v->type = type;
      v->data = std::move(bytes);
    } else {
      k->values.push_back({name, type, std::move(bytes)});
    }
    // Counts SetValue calls that succeeded; seeding by the test and deletions leave it alone.
    ++writes_;
    return reg_status::kSuccess;
  }
  long DeleteValue(RegKey key, const std::u16string& name) override {
    auto* k = KeyOf(key);
    if (!k) return reg_status::kInvalidParameter;
    auto it =
        std::find_if(k->values.begin(), k->values.end(), [&](const Value& v) { return Norm(v.name) == Norm(name); });
    if (it == k->values.end()) return reg_status::kFileNotFound;
    // The values behind it move down by one index, so deleting while enumerating upwards would
    // skip one.
    k->values.erase(it);
    return reg_status::kSuccess;
  }
  long EnumValue(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* name_chars, std::uint32_t* type,
                 std::uint8_t* data, std::uint32_t* data_size) override {
    auto* k = KeyOf(key);
    if (!k) return reg_status::kInvalidParameter;
    if (index >= k->values.size()) return reg_status::kNoMoreItems;
    const auto& v = k->values[index];
    // On entry the count includes room for the terminator, on return it does not: a name of 5
    // characters needs 6 and reports 5. When the room is too small the count stays unchanged.
    if (v.name.size() + 1 > *name_chars) return reg_status::kMoreData;
    std::copy(v.name.begin(), v.name.end(), name);
    name[v.name.size()] = 0;
    *name_chars = static_cast<std::uint32_t>(v.name.size());
    if (type) *type = v.type;
    if (data_size) {
      // Name and type are already written here, and *name_chars no longer includes the terminator,
      // so a caller that retries with more data space must set it again first.
      if (data && *data_size < v.data.size()) {
        *data_size = static_cast<std::uint32_t>(v.data.size());
        return reg_status::kMoreData;
      }
      if (data) std::copy(v.data.begin(), v.data.end(), data);
      *data_size = static_cast<std::uint32_t>(v.data.size());
    }
    return reg_status::kSuccess;
  }
  long EnumKey(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* name_chars) override {
    ++key_enumerations_;
    auto* k = KeyOf(key);
    if (!k) return reg_status::kInvalidParameter;
    // The counter drops with each call: with 2 failing calls, the first two answer access denied
    // and later ones no more items. The real subkeys of such a key are not listed.
    if (auto failing = fail_enumeration_.find(handles_.at(key)); failing != fail_enumeration_.end())
      return failing->second-- > 0 ? reg_status::kAccessDenied : reg_status::kNoMoreItems;
    // The closing backslash keeps hkcu\ab from passing as a child of hkcu\a, and the search for a
    // further backslash leaves out grandchildren. Children come in the map's sorted path order,
    // not in order of creation.
    const auto prefix = handles_.at(key) + u"\\";
    std::vector<std::u16string> children;
    for (const auto& [path, entry] : keys_)
      if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
          path.find(u'\\', prefix.size()) == std::u16string::npos)
        children.push_back(entry.display_name);
    if (index >= children.size()) return reg_status::kNoMoreItems;
    const auto& child = children[index];
    if (child.size() + 1 > *name_chars) return reg_status::kMoreData;
    std::copy(child.begin(), child.end(), name);
    name[child.size()] = 0;
    *name_chars = static_cast<std::uint32_t>(child.size());
    return reg_status::kSuccess;
  }
  long QueryValueCount(RegKey key, std::uint32_t* count) override {
    auto* k = KeyOf(key);
    if (!k) return reg_status::kInvalidParameter;
    if (fail_count_.count(handles_.at(key))) return reg_status::kAccessDenied;
    *count = static_cast<std::uint32_t>(k->values.size());
    return reg_status::kSuccess;
  }
  void CloseKey(RegKey key) override { handles_.erase(key); }

  int writes() const { return writes_; }

 private:
  struct Key {
    std::u16string display_name;  // last path element as first written
    std::vector<Value> values;
  };

  // Touch applies offsets found in the result to the original path, so the length must not change.
  static std::u16string Norm(const std::u16string& s) { return AsciiLower(s); }

  // Builds the normalised full path: the current user root with Software\X gives hkcu\software\x,
  // and an empty path names the parent itself.
  std::u16string Join(RegKey parent, const std::u16string& path) const {
    std::u16string base;
    if (parent == kCurrentUser)
      base = u"hkcu";
    else if (parent == kLocalMachine)
      base = u"hklm";
    else if (auto it = handles_.find(parent); it != handles_.end())
      base = it->second;
    else
      return {};
    return path.empty() ? base : base + u"\\" + Norm(path);
  }
  Key& Touch(const std::u16string& path) {
    // Create every ancestor too, as RegCreateKeyExW does.
    const auto norm = Norm(path);
    std::size_t pos = 0;
    Key* last = nullptr;
    while (true) {
      // For HKCU\Software\X the backslash is found at 4, then at 13, then not at all, which gives
      // the prefixes hkcu, hkcu\software and finally the whole path.
      pos = norm.find(u'\\', pos + 1);
      const auto prefix = norm.substr(0, pos);
      auto& entry = keys_[prefix];
      // Only a new entry has no display name, so the first spelling stays when the key is touched
      // again in other letter case.
      if (entry.display_name.empty()) {
        const auto slash = prefix.rfind(u'\\');
        entry.display_name = path.substr(slash == std::u16string::npos ? 0 : slash + 1,
                                         prefix.size() - (slash == std::u16string::npos ? 0 : slash + 1));
      }
      last = &entry;
      if (pos == std::u16string::npos) break;
    }
    return *last;
  }
  RegKey NewHandle(const std::u16string& path) {
    const RegKey h = next_handle_++;
    handles_[h] = path;
    return h;
  }
  // Null for a handle that is closed or was not given out. Callers test this before
  // handles_.at(key), which would throw for such a handle.
  Key* KeyOf(RegKey key) {
    auto it = handles_.find(key);
    if (it == handles_.end()) return nullptr;
    auto k = keys_.find(it->second);
    return k == keys_.end() ? nullptr : &k->second;
  }
  static Value* FindValue(Key& key, const std::u16string& name) {
    for (auto& v : key.values)
      if (Norm(v.name) == Norm(name)) return &v;
    return nullptr;
  }

  std::map<std::u16string, Key> keys_;
  std::map<RegKey, std::u16string> handles_;
  std::set<std::u16string> refuse_open_, refuse_create_, fail_count_;
  std::map<std::u16string, int> fail_enumeration_;  // calls left that fail
  int key_enumerations_ = 0;
  RegKey next_handle_ = 0x1000;
  int writes_ = 0;
};

}  // namespace zantu::testing
