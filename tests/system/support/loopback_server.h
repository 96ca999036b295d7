#pragma once
// A small HTTP server on 127.0.0.1 for the system tests: it accepts
// connections on an ephemeral port, reads each request (headers and a body of
// Content-Length bytes), records it, and lets a handler write the raw answer.
// The handler may answer slowly, stop early or reset the connection, so the
// tests can reproduce what real networks do.
#include <winsock2.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zantu::systest {

struct HttpRequest {
  std::string raw;  // the exact bytes received: request line, headers, body
  std::string method;
  std::string target;
  std::string version;
  std::vector<std::pair<std::string, std::string>> headers;  // in the order received
  std::string body;

  // The first header of that name (case-insensitive), or empty.
  std::string Header(const std::string& name) const;
};

// One accepted connection, handed to the handler.
class HttpConnection {
 public:
  explicit HttpConnection(SOCKET socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}
  // Sends bytes; false once the peer has gone.
  bool Send(const std::string& bytes);
  // Sends the bytes in pieces with a pause between them; stops early when the
  // server is stopping or the peer has gone. False in that case.
  bool SendSlowly(const std::string& bytes, std::size_t piece, unsigned pause_ms);
  // Sends nothing until the peer closes its side, the server stops or the
  // time has passed; true when the peer closed.
  bool Hold(unsigned most_ms);
  // Closes the connection with a reset (RST) instead of an orderly close.
  void Reset();
  bool stopping() const { return stopping_.load(); }
  bool was_reset() const { return reset_; }

 private:
  SOCKET socket_;
  bool reset_ = false;
  const std::atomic<bool>& stopping_;
};

class LoopbackServer {
 public:
  using Handler = std::function<void(const HttpRequest&, HttpConnection&)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<HttpRequest> requests() const;
  std::size_t request_count() const;

 private:
  void AcceptLoop();
  void Serve(SOCKET client);

  Handler handler_;
  SOCKET listener_ = INVALID_SOCKET;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<HttpRequest> requests_;
  std::vector<std::thread> workers_;
  std::vector<SOCKET> clients_;  // shut down when the server stops
  std::thread acceptor_;
};

// A plain 200 answer with Content-Length.
std::string HttpResponse(int status, const std::string& reason, const std::string& body,
                         const std::string& content_type = "application/octet-stream");

// A port on 127.0.0.1 that nothing listens on (bound, then released).
std::uint16_t UnusedLoopbackPort();

}  // namespace zantu::systest
