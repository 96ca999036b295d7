#pragma once
// The server behaviours the installer must survive, as one table that the
// report, finish and download tests share: each answers a request in its own
// hostile way, or normally with the answer it is given.
#include <string>

#include "support/loopback_server.h"

namespace zantu::systest {

enum class Hostility {
  kNone,            // the given answer, at once
  kHoldOpen,        // accepts the request, then says nothing
  kTrickleHeaders,  // the given answer at 1 byte per second from its first byte
  kTrickleBody,     // the given answer's headers at once, then its body at 1 byte per second
  kStallMidBody,    // the given answer up to the middle of its body, then nothing
  kHugeFault,       // 500 with a SOAP fault whose faultstring is kHugeFaultBytes long, made as it is sent
  kReset,           // resets the connection without answering
};

inline constexpr std::size_t kHugeFaultBytes = 50u * 1024 * 1024;
// How long a hostile answer holds or trickles at most, whatever the client does.
inline constexpr unsigned kMostHostileMs = 120000;

const char* HostilityName(Hostility hostility);

// Answers on the connection as the behaviour says; `answer` is a whole HTTP
// answer (status line, headers, body).
void AnswerHostile(Hostility hostility, const std::string& answer, HttpConnection& connection);

}  // namespace zantu::systest
