/*
 * Carries a two-player session over ENet: one side hosts and waits for a single peer, the other
 * joins, and the host opens with a start message holding the state size, seed and input delay.
 * Both ends exchange a protocol version as connect data, so a mismatch is reported by number
 * rather than as a bare refusal. Inputs then go unreliably on channel 1, while hashes and text
 * dumps go through Send's defaults, each as a small little-endian message with a type byte first.
 * Poll turns one network event per call into a Received, and a disconnect or failure clears the
 * peer so later polls report the link as lost.
 */
#include "link.h"

#include <enet/enet.h>

#include <charconv>
#include <cstring>

namespace online {

namespace {

// Message types; each has one fixed size (the dump: a header and its text).
enum : uint8_t { MsgStart = 1, MsgInput = 2, MsgHash = 3, MsgDump = 4 };
// Type byte, then state size, seed and input delay at 4 bytes each: 13 bytes.
constexpr size_t StartSize = 1 + 4 + 4 + 4;
// Type at byte 0, ack at 1, first frame at 5, count at 9, so three inputs make 10 + 6 = 16 bytes.
constexpr size_t InputsHeader = 1 + 4 + 4 + 1;  // then 2 bytes per input
// Type byte, 4-byte frame, 8-byte hash: 13 bytes.
constexpr size_t HashSize = 1 + 4 + 8;
// Longer dump text is cut when sent, and a longer packet is refused as malformed when received.
constexpr size_t MaxDumpSize = 8 << 20;
constexpr int Channels = 2;  // 0 reliable, 1 the inputs
constexpr uint32_t LostAfterMs = 5000;  // no answer this long: the connection is lost
constexpr uint32_t TimeoutLimit = 32;   // resends of one packet before giving up (ENet's own default)

// Little-endian fields, whatever the machine.
void Put(uint8_t* p, uint64_t v, int bytes) {
  // Lowest byte first: Put(p, 0x1234, 2) writes 0x34 then 0x12, and Get reads the bytes back the
  // same way on any byte order.
  for (int i = 0; i < bytes; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint64_t Get(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint64_t(p[i]) << (8 * i);
  return v;
}

std::string AddressText(const ENetAddress& a) {
  char ip[64] = "?";
  enet_address_get_host_ip(&a, ip, sizeof ip);
  return std::string(ip) + ":" + std::to_string(a.port);
}

// Set after the first successful enet_initialize, so later Host or Join calls on any Link skip the
// initialization.
bool started = false;

bool StartEnet(std::string* error) {
  if (!started && enet_initialize() != 0) {
    *error = "the network library could not start";
    return false;
  }
  started = true;
  return true;
}

}  // namespace

bool ParsePort(const std::string& text, int* port) {
  // Leading zeros and more than five characters fail before parsing, so "0" and "08080" are
  // refused; "65536" passes the length test but fails the range check.
  if (text.empty() || text.size() > 5 || text[0] == '0') return false;
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > 65535) return false;
  *port = v;
  return true;
}

bool ParseHostPort(const std::string& text, std::string* host, int* port, std::string* error) {
  // "box:7000" gives host "box" and port 7000; with no colon, substr takes the whole text and the
  // port stays DefaultPort.
  const size_t colon = text.find(':');
  *host = text.substr(0, colon);
  *port = DefaultPort;
  if (host->empty()) {
    *error = "no host given in '" + text + "' (HOST or HOST:PORT)";
    return false;
  }
  if (colon != std::string::npos) {
    const std::string portText = text.substr(colon + 1);
    // A second colon in the port part is refused, so "a:1:2" and bare IPv6 literals fail.
    if (portText.find(':') != std::string::npos || !ParsePort(portText, port)) {
      *error = "bad port in '" + text + "' (a number from 1 to 65535)";
      return false;
    }
  }
  return true;
}

Link::~Link() {
  // Destroying the host also frees its peers, so peer_ is not released separately.
  if (host_ != nullptr) enet_host_destroy(host_);
}

bool Link::Host(int port, const StartInfo& start, int timeoutMs, std::string* error, bool (*idle)()) {
  if (!StartEnet(error)) return false;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = static_cast<enet_uint16>(port);
  // Room for one peer on both channels, with no bandwidth limits.
  host_ = enet_host_create(&address, 1, Channels, 0, 0);
  if (host_ == nullptr) {
    *error = "cannot listen on port " + std::to_string(port) + " (in use, or not allowed)";
    return false;
  }
  const enet_uint32 until = enet_time_get() + static_cast<enet_uint32>(timeoutMs);
  ENetEvent event;
  while (peer_ == nullptr) {
    const int left = timeoutMs < 0 ? 100 : int(until - enet_time_get());
    // A negative timeout waits forever in 100 ms slices; otherwise a remaining time outside
    // 1..timeoutMs means the deadline has passed.
    if (timeoutMs >= 0 && (left <= 0 || left > timeoutMs)) {
      *error = "nobody joined within " + std::to_string(timeoutMs / 1000) + " s";
      return false;
    }
    // Runs at least every 100 ms and can cancel the wait.
    if (idle != nullptr && !idle()) {
      *error = "the window was closed while waiting";
      return false;
    }
    if (enet_host_service(host_, &event, static_cast<enet_uint32>(std::min(left, 100))) <= 0) continue;
    if (event.type != ENET_EVENT_TYPE_CONNECT) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      continue;
    }
    // The joiner puts ProtocolVersion in its connect data (see Join).
    if (event.data != ProtocolVersion) {
      // Turned away with our version, so the joiner can say what differs.
      enet_peer_disconnect(event.peer, ProtocolVersion);
      // Flushed so the refusal leaves now; the loop then keeps listening for another joiner.
      enet_host_flush(host_);
      continue;
    }
    peer_ = event.peer;
  }
  // The peer is dropped after TimeoutLimit unanswered resends once LostAfterMs / 2 has passed, or
  // after LostAfterMs with no answer at all.
  enet_peer_timeout(peer_, TimeoutLimit, LostAfterMs / 2, LostAfterMs);
  peerName_ = AddressText(peer_->address);
  uint8_t m[StartSize];
  m[0] = MsgStart;
  Put(m + 1, start.stateSize, 4);
  Put(m + 5, start.seed, 4);
  Put(m + 9, uint32_t(start.inputDelay), 4);
  Send(m, sizeof m);
  // Flushed at once, because the joiner waits for this message before its Join returns.
  enet_host_flush(host_);
  return true;
}

bool Link::Join(const std::string& hostName, int port, int timeoutMs, StartInfo* start,
                std::string* error, bool (*idle)()) {
  if (!StartEnet(error)) return false;
  ENetAddress address{};
  if (enet_address_set_host(&address, hostName.c_str()) != 0) {
    *error = "cannot find the host '" + hostName + "'";
    return false;
  }
  address.port = static_cast<enet_uint16>(port);
  // No address is given, so the socket uses any free local port for the outgoing connection.
  host_ = enet_host_create(nullptr, 1, Channels, 0, 0);
  if (host_ == nullptr) {
    *error = "cannot open a UDP socket";
    return false;
  }
  const std::string where = hostName + ":" + std::to_string(port);
  // The version travels in the connect data, so the host can refuse a mismatch.
  peer_ = enet_host_connect(host_, &address, Channels, ProtocolVersion);
  if (peer_ == nullptr) {
    *error = "cannot connect to " + where;
    return false;
  }
  enet_peer_timeout(peer_, TimeoutLimit, LostAfterMs / 2, LostAfterMs);
  const enet_uint32 until = enet_time_get() + static_cast<enet_uint32>(timeoutMs);
  bool connected = false;
  ENetEvent event;
  for (;;) {
    const int left = int(until - enet_time_get());
    // The same deadline test as in Host, without a wait-forever case; connected only changes which
    // message is given.
    if (left <= 0 || left > timeoutMs) {
      *error = connected ? "the host at " + where + " did not start the session"
                         : "no answer from " + where + " (nobody hosting there, or a firewall)";
      return false;
    }
    if (idle != nullptr && !idle()) {
      *error = "the window was closed while connecting";
      return false;
    }
    if (enet_host_service(host_, &event, static_cast<enet_uint32>(std::min(left, 100))) <= 0) continue;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // Being connected is not enough: Join returns only after the host's start message arrives.
      connected = true;
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      peer_ = nullptr;
      // Data of 0 or our own version means an ordinary close or refusal; any other number is the
      // host's version, sent with its refusal.
      if (event.data != 0 && event.data != ProtocolVersion) {
        *error = "version mismatch: the host speaks protocol " + std::to_string(event.data) +
                 ", this program " + std::to_string(ProtocolVersion);
      } else {
        *error = connected ? "the host at " + where + " closed the connection"
                           : "the host at " + where + " refused the connection";
      }
      return false;
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const ENetPacket* p = event.packet;
      const bool ok = p->dataLength == StartSize && p->data[0] == MsgStart;
      if (ok) {
        start->stateSize = uint32_t(Get(p->data + 1, 4));
        start->seed = uint32_t(Get(p->data + 5, 4));
        // Cast to int32_t so that a negative delay, sent as its 32-bit pattern, comes back
        // negative.
        start->inputDelay = int32_t(Get(p->data + 9, 4));
      }
      enet_packet_destroy(event.packet);
      if (!ok) {
        *error = "the host at " + where + " sent something that is not a session start";
        return false;
      }
      peerName_ = AddressText(peer_->address);
      return true;
    }
  }
}

void Link::Send(const void* data, size_t size, int channel, bool reliable) {
  if (peer_ == nullptr) return;
  // enet_packet_create copies the bytes, so callers can pass stack buffers.
  ENetPacket* packet = enet_packet_create(data, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // When enet_peer_send fails, ENet does not take the packet, so it is destroyed here.
  if (packet != nullptr && enet_peer_send(peer_, uint8_t(channel), packet) != 0) enet_packet_destroy(packet);
}

void Link::SendInputs(int ack, int first, const uint16_t* inputs, int count) {
  // Counts that would not fit the buffer sized for MaxInputsPerPacket send nothing.
  if (count < 1 || count > MaxInputsPerPacket) return;
  uint8_t m[InputsHeader + 2 * MaxInputsPerPacket];
  m[0] = MsgInput;
  Put(m + 1, uint32_t(ack), 4);
  Put(m + 5, uint32_t(first), 4);
  m[9] = uint8_t(count);
  for (int i = 0; i < count; ++i) Put(m + InputsHeader + 2 * i, inputs[i], 2);
  // Unreliable on channel 1, and flushed at once so the inputs are not held until the next service
  // call.
  Send(m, InputsHeader + 2 * size_t(count), 1, false);
  enet_host_flush(host_);
}

void Link::SendHash(int frame, uint64_t hash) {
  uint8_t m[HashSize];
  m[0] = MsgHash;
  Put(m + 1, uint32_t(frame), 4);
  Put(m + 5, hash, 8);
  Send(m, sizeof m);
}

void Link::SendDump(const std::string& text) {
  std::string m(1, char(MsgDump));
  // Keeps at most MaxDumpSize bytes of text, so the packet is at most MaxDumpSize + 1 bytes, which
  // Poll still accepts.
  m += text.substr(0, MaxDumpSize);
  Send(m.data(), m.size());
}

Received Link::Poll(int waitMs) {
  Received r;
  if (host_ == nullptr) return r;
  // Once a disconnect or failure has cleared peer_, every later call reports Lost without touching
  // the network.
  if (peer_ == nullptr) {
    r.event = Event::Lost;
    r.text = "the connection is closed";
    return r;
  }
  ENetEvent event;
  // A negative wait becomes 0, which checks once and returns at once.
  const int got = enet_host_service(host_, &event, static_cast<enet_uint32>(std::max(waitMs, 0)));
  if (got < 0) {
    r.event = Event::Lost;
    r.text = "the network failed";
    peer_ = nullptr;
    return r;
  }
  if (got == 0) return r;
  switch (event.type) {
    case ENET_EVENT_TYPE_DISCONNECT:
      peer_ = nullptr;
      r.event = Event::Lost;
      r.text = "connection to " + peerName_ + " lost";
      return r;
    case ENET_EVENT_TYPE_RECEIVE: {
      const ENetPacket* p = event.packet;
      const size_t n = p->dataLength;
      const uint8_t type = n > 0 ? p->data[0] : 0;
      // Starts as Malformed, so an unknown type, a wrong length or a stray start message stays
      // Malformed.
      r.event = Event::Malformed;
      // The count byte is read only when the whole header is present.
      const int count = n >= InputsHeader ? p->data[9] : 0;
      if (type == MsgInput && count >= 1 && count <= MaxInputsPerPacket &&
          n == InputsHeader + 2 * size_t(count)) {
        r.event = Event::Inputs;
        // Frames and acks are sent as 32-bit patterns, and these casts turn 0xFFFFFFFF back into
        // -1.
        r.ack = int32_t(uint32_t(Get(p->data + 1, 4)));
        r.frame = int32_t(uint32_t(Get(p->data + 5, 4)));
        r.count = count;
        for (int i = 0; i < count; ++i) r.inputs[i] = uint16_t(Get(p->data + InputsHeader + 2 * i, 2));
      } else if (type == MsgHash && n == HashSize) {
        r.event = Event::Hash;
        r.frame = int32_t(uint32_t(Get(p->data + 1, 4)));
        r.hash = Get(p->data + 5, 8);
      } else if (type == MsgDump && n <= MaxDumpSize + 1) {
        r.event = Event::Dump;
        r.text.assign(reinterpret_cast<const char*>(p->data + 1), n - 1);
      }
      enet_packet_destroy(event.packet);
      return r;
    }
    default:
      return r;
  }
}

void Link::Close() {
  if (host_ == nullptr || peer_ == nullptr) return;
  enet_host_flush(host_);
  // The disconnect goes out after any packets already queued, and the loop then waits up to one
  // second for it to be acknowledged.
  enet_peer_disconnect_later(peer_, 0);
  ENetEvent event;
  const enet_uint32 until = enet_time_get() + 1000;
  while (peer_ != nullptr && enet_time_get() < until) {
    if (enet_host_service(host_, &event, 50) <= 0) continue;
    // Packets that arrive in the meantime are freed and dropped.
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) peer_ = nullptr;
  }
  // If no acknowledgement came, the peer is reset locally without further notice to the other
  // side.
  if (peer_ != nullptr) enet_peer_reset(peer_);
  peer_ = nullptr;
}

}  // namespace online
