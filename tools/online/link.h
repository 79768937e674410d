// The connection between the two sides, over ENet. Inputs go on an
// unreliable channel, each packet carrying every input the other side has
// not yet confirmed (it says how far it got in its own packets), so a lost
// packet is made good by the next one without waiting for a resend; the
// session start, hashes and dumps go on a reliable, ordered channel. The
// messages are small records; each received one is checked for its type and
// size before it is read, and the session then checks frame numbers and bits.
#pragma once

#include <cstdint>
#include <string>

struct _ENetHost;
struct _ENetPeer;

namespace online {

constexpr int DefaultPort = 7390;
// Changes whenever a message or the meaning of the inputs changes.
constexpr uint32_t ProtocolVersion = 1;

// What the host tells the joiner once it is accepted.
struct StartInfo {
  uint32_t stateSize;  // bytes of a game snapshot: two different builds rarely agree
  uint32_t seed;       // the random source's seed for the whole session
  int32_t inputDelay;
};

enum class Event {
  None,          // nothing arrived
  Inputs,        // frame (the first), count, inputs; ack
  Hash,          // frame, hash
  Dump,          // the peer's state dump after a desync: text
  Lost,          // the connection is gone: text says why
  Malformed,     // a message of unknown type or wrong size
};

// Inputs in one packet, at most.
constexpr int MaxInputsPerPacket = 32;

struct Received {
  Event event = Event::None;
  int32_t frame = 0;
  int32_t count = 0;
  int32_t ack = 0;  // the last frame of ours the other side has confirmed
  uint16_t inputs[MaxInputsPerPacket] = {};
  uint64_t hash = 0;
  std::string text;
};

class Link {
 public:
  ~Link();
  // Waits up to timeoutMs for one opponent on the port (all interfaces).
  // On success the joiner has been sent `start`. False with a one-line
  // message on failure.
  // idle, when given, is called about ten times a second while waiting
  // (a window keeps answering); returning false gives up.
  bool Host(int port, const StartInfo& start, int timeoutMs, std::string* error, bool (*idle)() = nullptr);
  // Connects and waits for the host's StartInfo.
  bool Join(const std::string& host, int port, int timeoutMs, StartInfo* start, std::string* error,
            bool (*idle)() = nullptr);

  // Inputs of frames first .. first + count - 1 (count 1..MaxInputsPerPacket),
  // and the last remote frame this side has confirmed.
  void SendInputs(int ack, int first, const uint16_t* inputs, int count);
  void SendHash(int frame, uint64_t hash);
  void SendDump(const std::string& text);
  // Hands out what has arrived, one message per call; waits up to waitMs
  // for the first.
  Received Poll(int waitMs);
  // Sends what is queued and says goodbye; waits a little for it to leave.
  void Close();

  const std::string& PeerName() const { return peerName_; }

 private:
  void Send(const void* data, size_t size, int channel = 0, bool reliable = true);

  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  std::string peerName_;
};

// "HOST" or "HOST:PORT" (a bracketed IPv6 literal is not taken). False with a
// one-line message for an empty host, a bad port or more than one colon.
bool ParseHostPort(const std::string& text, std::string* host, int* port, std::string* error);
// A decimal port from 1 to 65535.
bool ParsePort(const std::string& text, int* port);

}  // namespace online
