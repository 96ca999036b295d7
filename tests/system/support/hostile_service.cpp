/*
 * Plays one of several misbehaving servers on a connection that has already delivered its request.
 * AnswerHostile() splits the given answer at the end of its headers and sends, delays or withholds
 * the parts through HttpConnection. The holds and trickles also end when the client goes or the
 * server stops, so a test need not sit out the full time.
 */
#include "support/hostile_service.h"

#include <windows.h>

#include <algorithm>

namespace zantu::systest {
namespace {

constexpr unsigned kTrickleMs = 1000;
constexpr std::size_t kHugePiece = 64 * 1024;

void SendHugeFault(HttpConnection& connection) {
  const std::string open =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
      "<faultcode>soap:Server</faultcode><faultstring>";
  const std::string close = "</faultstring></soap:Fault></soap:Body></soap:Envelope>";
  // The length is declared before the body exists, so it must match exactly what the loop and the
  // closing tags send.
  const std::size_t length = open.size() + kHugeFaultBytes + close.size();
  if (!connection.Send("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/xml; charset=utf-8\r\n"
                       "Content-Length: " +
                       std::to_string(length) + "\r\nConnection: close\r\n\r\n" + open)) {
    return;
  }
  const std::string piece(kHugePiece, 'x');
  // One 64 KiB piece is reused, 800 times for 50 MiB, so the whole fault is never in memory. The
  // min() would shorten the last piece if the size were not a multiple.
  for (std::size_t sent = 0; sent < kHugeFaultBytes && !connection.stopping(); sent += piece.size()) {
    if (!connection.Send(piece.substr(0, std::min(piece.size(), kHugeFaultBytes - sent)))) return;
  }
  (void)connection.Send(close);
}

std::size_t BodyStart(const std::string& answer) {
  const std::size_t end = answer.find("\r\n\r\n");
  // Skips the 4 bytes of the blank line. Without one, the whole answer counts as headers and the
  // body is empty.
  return end == std::string::npos ? answer.size() : end + 4;
}

}  // namespace

const char* HostilityName(Hostility hostility) {
  switch (hostility) {
    case Hostility::kNone:
      return "Normal";
    case Hostility::kHoldOpen:
      return "HoldOpen";
    case Hostility::kTrickleHeaders:
      return "TrickleHeaders";
    case Hostility::kTrickleBody:
      return "TrickleBody";
    case Hostility::kStallMidBody:
      return "StallMidBody";
    case Hostility::kHugeFault:
      return "HugeFault";
    case Hostility::kReset:
      return "Reset";
  }
  return "?";
}

void AnswerHostile(Hostility hostility, const std::string& answer, HttpConnection& connection) {
  const std::size_t body = BodyStart(answer);
  switch (hostility) {
    case Hostility::kNone:
      (void)connection.Send(answer);
      return;
    case Hostility::kHoldOpen:
      (void)connection.Hold(kMostHostileMs);
      return;
    // One byte a second for 120000 ms allows 120 bytes, so a longer answer is cut off there.
    case Hostility::kTrickleHeaders:
      (void)connection.SendSlowly(answer.substr(0, std::min<std::size_t>(answer.size(), kMostHostileMs / kTrickleMs)),
                                  1, kTrickleMs);
      return;
    case Hostility::kTrickleBody:
      if (connection.Send(answer.substr(0, body)))
        (void)connection.SendSlowly(answer.substr(body, kMostHostileMs / kTrickleMs), 1, kTrickleMs);
      return;
    case Hostility::kStallMidBody:
      // With 40 bytes of headers and a body of 100, 40 + 50 = 90 bytes go out, fewer than a
      // Content-Length of 100 promises.
      if (connection.Send(answer.substr(0, body + (answer.size() - body) / 2))) (void)connection.Hold(kMostHostileMs);
      return;
    case Hostility::kHugeFault:
      SendHugeFault(connection);
      return;
    case Hostility::kReset:
      // Only marks the connection; the RST goes out when the server closes the socket after this
      // returns.
      connection.Reset();
      return;
  }
}

}  // namespace zantu::systest
