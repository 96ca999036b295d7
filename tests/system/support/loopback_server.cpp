/*
 * Serves HTTP on a loopback port of the system's choosing, with one accepting thread and one
 * worker thread per connection. A worker reads a single request, records it, lets the handler
 * answer through HttpConnection and then closes the socket. mutex_ guards the recorded requests
 * and the list of open sockets, and stopping_ tells the accept loop and slow handlers to finish.
 * Handlers run on the workers, several at once if clients overlap, so state they share needs its
 * own lock.
 */
#include "support/loopback_server.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <cctype>

namespace zantu::systest {

namespace {

struct WinsockStartup {
  WinsockStartup() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
};

// A function-local static runs WSAStartup once, even when several threads get here together.
void EnsureWinsock() { static WinsockStartup startup; }

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Reads one request; false when the peer closed before a full request.
bool ReadRequest(SOCKET s, HttpRequest& request) {
  std::string data;
  char buffer[65536];
  std::size_t header_end = std::string::npos;
  while (header_end == std::string::npos) {
    const int n = recv(s, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(n));
    // Searches everything received so far, since the blank line may be split between two reads.
    header_end = data.find("\r\n\r\n");
  }
  const std::string head = data.substr(0, header_end);
  std::size_t line_end = head.find("\r\n");
  const std::string request_line = head.substr(0, line_end);
  const auto sp1 = request_line.find(' ');
  const auto sp2 = request_line.rfind(' ');
  request.method = request_line.substr(0, sp1);
  request.target = sp1 == sp2 ? std::string() : request_line.substr(sp1 + 1, sp2 - sp1 - 1);
  request.version = request_line.substr(sp2 + 1);
  std::size_t pos = line_end == std::string::npos ? head.size() : line_end + 2;
  while (pos < head.size()) {
    std::size_t end = head.find("\r\n", pos);
    if (end == std::string::npos) end = head.size();
    const std::string line = head.substr(pos, end - pos);
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      request.headers.emplace_back(line.substr(0, colon), value);
    }
    pos = end + 2;
  }
  std::size_t length = 0;
  const std::string content_length = request.Header("Content-Length");
  if (!content_length.empty()) length = static_cast<std::size_t>(std::stoull(content_length));
  // The reads above may have gone past the headers, so the body starts with what is already here.
  std::string body = data.substr(header_end + 4);
  while (body.size() < length) {
    const int n = recv(s, buffer, sizeof buffer, 0);
    // A client that closes early still gets its request recorded, with the shorter body.
    if (n <= 0) break;
    body.append(buffer, static_cast<std::size_t>(n));
  }
  request.body = body;
  request.raw = data.substr(0, header_end + 4) + body;
  return true;
}

}  // namespace

// Names are compared without case and the first match wins. A missing header and an empty one both
// give an empty string.
std::string HttpRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (Lower(key) == Lower(name)) return value;
  return {};
}

bool HttpConnection::Send(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // send() takes an int and may accept less than it is offered, so at most 1 MiB is offered and
    // done advances by what was taken.
    const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
    const int n = send(socket_, bytes.data() + done, chunk, 0);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool HttpConnection::SendSlowly(const std::string& bytes, std::size_t piece, unsigned pause_ms) {
  for (std::size_t done = 0; done < bytes.size(); done += piece) {
    // Checked before each piece, so a stopping server waits for one pause at most, not for the
    // whole text.
    if (stopping()) return false;
    if (!Send(bytes.substr(done, piece))) return false;
    Sleep(pause_ms);
  }
  return true;
}

bool HttpConnection::Hold(unsigned most_ms) {
  constexpr long kPollUs = 50000;
  const ULONGLONG end = GetTickCount64() + most_ms;
  while (!stopping() && GetTickCount64() < end) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket_, &readable);
    timeval pause{0, kPollUs};
    // Waits at most 50 ms at a time, so that stopping and the deadline are noticed even if the
    // client stays silent.
    const int ready = select(0, &readable, nullptr, nullptr, &pause);
    if (ready < 0) return true;
    if (ready == 0) continue;
    char byte = 0;
    // Zero or an error means that the client has gone, which gives true. Bytes it still sends are
    // read and dropped; false means that the time ran out or the server is stopping.
    if (recv(socket_, &byte, 1, 0) <= 0) return true;
  }
  return false;
}

void HttpConnection::Reset() {
  // Lingering switched on with a time of zero makes closesocket() abort the connection instead of
  // ending it in order.
  linger option{1, 0};
  setsockopt(socket_, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&option), sizeof option);
  reset_ = true;  // the close that follows sends RST
}

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  EnsureWinsock();
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname() below finds out which.
  address.sin_port = 0;
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, SOMAXCONN);
  int length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
  // The order matters. Closing the listener wakes accept(), and once the acceptor is joined no
  // client or worker can be added any more.
  stopping_ = true;
  closesocket(listener_);
  acceptor_.join();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Wakes workers blocked on their sockets, but leaves the closing to Serve(), which owns the
    // handle.
    for (SOCKET client : clients_) shutdown(client, SD_BOTH);
  }
  // Joined without the lock, because each worker needs mutex_ to finish.
  for (auto& worker : workers_) worker.join();
}

void LoopbackServer::AcceptLoop() {
  while (!stopping_) {
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) break;
    // A client that has gone must not keep a handler blocked in send() when
    // the server stops, or the destructor would wait for it for ever.
    const DWORD send_timeout_ms = 10000;
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&send_timeout_ms),
               sizeof send_timeout_ms);
    // Held until the worker is stored, so the socket is listed before Serve() can remove it.
    std::lock_guard<std::mutex> lock(mutex_);
    clients_.push_back(client);
    workers_.emplace_back([this, client] { Serve(client); });
  }
}

void LoopbackServer::Serve(SOCKET client) {
  // One answer per connection keeps the handlers simple: the answers carry
  // "Connection: close" or end with the connection.
  bool reset = false;
  HttpRequest request;
  if (!stopping_ && ReadRequest(client, request)) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Recorded before the handler runs, so a test can see a request whose answer is still being
      // held back.
      requests_.push_back(request);
    }
    HttpConnection connection(client, stopping_);
    handler_(request, connection);
    reset = connection.was_reset();
  }
  // Skipped after Reset(), since an orderly end of sending would reach the client before the RST.
  if (!reset) shutdown(client, SD_SEND);
  std::lock_guard<std::mutex> lock(mutex_);
  // Unlisted and closed under one lock, so the destructor can't shut down a handle number that has
  // since been given to another socket.
  clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
  closesocket(client);
}

std::vector<HttpRequest> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::size_t LoopbackServer::request_count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.size();
}

std::string HttpResponse(int status, const std::string& reason, const std::string& body,
                         const std::string& content_type) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + content_type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Binds a socket to a port the system picks and closes it without listening. Connections to that
// port are then refused, as long as nothing else takes it.
std::uint16_t UnusedLoopbackPort() {
  EnsureWinsock();
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  int length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  closesocket(s);
  return ntohs(address.sin_port);
}

}  // namespace zantu::systest
