#pragma once
// A scripted WinINet: one script per session opened, in order. Each script
// says where the attempt fails, what the response looks like and how the body
// arrives. Records the access type and flags of every attempt.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/internet_port.h"

namespace zantu::testing {

struct FakeResponse {
  bool session_fails = false;
  bool open_fails = false;
  bool status_fails = false;
  std::uint32_t status = 200;
  std::u16string status_text = u"OK";
  // nullopt: no Content-Length header.
  std::optional<std::u16string> content_length;
  std::uint64_t body_size = 0;
  // Largest count one read returns; 0 means the caller's whole buffer.
  std::size_t read_limit = 0;
  // A read fails once this many bytes have been delivered.
  std::optional<std::uint64_t> read_fails_at;
  // Called before each read with the bytes delivered so far.
  std::function<void(std::uint64_t)> before_read;
};

// Byte i of every fake body, so a file can be checked for the right content.
inline std::uint8_t FakeBodyByte(std::uint64_t i) { return static_cast<std::uint8_t>((i * 7 + 3) & 0xFF); }

class FakeInternet : public InternetPort {
 public:
  std::vector<FakeResponse> scripts;
  std::vector<InternetAccess> accesses;
  std::vector<std::uint32_t> url_flags;
  std::vector<std::u16string> addresses;
  int zero_buffer_violations = 0;  // reads whose buffer did not start zero-filled in an attempt
  // The error of the latest failure: "system text: <where>" with code 1,
  // unless every failure is to report `failure_error`.
  SystemError error;
  std::optional<SystemError> failure_error;

  std::unique_ptr<InternetSessionPort> OpenSession(InternetAccess access) override {
    accesses.push_back(access);
    const std::size_t index = accesses.size() - 1;
    if (index >= scripts.size() || scripts[index].session_fails) return Failed<InternetSessionPort>(u"session");
    return std::make_unique<Session>(*this, scripts[index]);
  }
  SystemError LastError() override { return error; }

 private:
  void NoteFailure(const std::u16string& where) {
    error = failure_error.value_or(SystemError{1, u"system text: " + where});
  }
  template <typename T>
  std::unique_ptr<T> Failed(const std::u16string& where) {
    NoteFailure(where);
    return nullptr;
  }

  class File : public InternetFilePort {
   public:
    File(FakeInternet& owner, const FakeResponse& r) : owner_(owner), r_(r) {}
    std::optional<std::uint32_t> StatusCode() override {
      if (r_.status_fails) {
        owner_.NoteFailure(u"status");
        return std::nullopt;
      }
      return r_.status;
    }
    std::u16string StatusText() override { return r_.status_text; }
    std::optional<std::u16string> ContentLengthHeader() override { return r_.content_length; }
    std::optional<std::size_t> Read(std::span<std::uint8_t> buffer) override {
      if (r_.before_read) r_.before_read(delivered_);
      if (!first_read_done_) {
        first_read_done_ = true;
        if (std::any_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b != 0; }))
          ++owner_.zero_buffer_violations;
      }
      if (r_.read_fails_at && delivered_ >= *r_.read_fails_at) {
        owner_.NoteFailure(u"read");
        return std::nullopt;
      }
      std::uint64_t n = std::min<std::uint64_t>(buffer.size(), r_.body_size - delivered_);
      if (r_.read_limit != 0) n = std::min<std::uint64_t>(n, r_.read_limit);
      if (r_.read_fails_at) n = std::min<std::uint64_t>(n, *r_.read_fails_at - delivered_);
      for (std::uint64_t i = 0; i < n; ++i) buffer[i] = FakeBodyByte(delivered_ + i);
      delivered_ += n;
      return static_cast<std::size_t>(n);
    }

   private:
    FakeInternet& owner_;
    const FakeResponse& r_;
    std::uint64_t delivered_ = 0;
    bool first_read_done_ = false;
  };

  class Session : public InternetSessionPort {
   public:
    Session(FakeInternet& owner, const FakeResponse& r) : owner_(owner), r_(r) {}
    std::unique_ptr<InternetFilePort> OpenUrl(const std::u16string& address, std::uint32_t flags) override {
      owner_.addresses.push_back(address);
      owner_.url_flags.push_back(flags);
      if (r_.open_fails) return owner_.Failed<InternetFilePort>(u"open");
      return std::make_unique<File>(owner_, r_);
    }

   private:
    FakeInternet& owner_;
    const FakeResponse& r_;
  };
};

}  // namespace zantu::testing
