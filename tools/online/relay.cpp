/*
 * Forwards UDP datagrams on loopback between one client, which sends to listenPort, and a target
 * port, using a background thread. Each datagram may be dropped, duplicated and delayed as
 * RelayConditions say, decided by an mt19937 seeded from the conditions, so a run with the same
 * traffic repeats its choices. The client's address is taken from the latest datagram on the front
 * socket. The target's replies, received on the back socket, go to that address. Start opens both
 * sockets before starting the thread; Stop joins the thread before closing them.
 */
#include "relay.h"

#include <enet/enet.h>

#include <chrono>
#include <random>
#include <vector>

namespace online {

namespace {

using Clock = std::chrono::steady_clock;

// A datagram waiting until due, and which way it goes.
struct Held {
  Clock::time_point due;
  bool toClient;
  std::vector<uint8_t> bytes;
};

ENetSocket OpenSocket(int port) {
  ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  if (s == ENET_SOCKET_NULL) return s;
  ENetAddress a{};
  enet_address_set_host(&a, "127.0.0.1");
  a.port = static_cast<enet_uint16>(port);
  if (enet_socket_bind(s, &a) != 0 || enet_socket_set_option(s, ENET_SOCKOPT_NONBLOCK, 1) != 0) {
    enet_socket_destroy(s);
    return ENET_SOCKET_NULL;
  }
  return s;
}

}  // namespace

Relay::~Relay() { Stop(); }

bool Relay::Start(int listenPort, int targetPort, const RelayConditions& conditions) {
  if (enet_initialize() != 0) return false;
  conditions_ = conditions;
  listenPort_ = listenPort;
  targetPort_ = targetPort;
  const ENetSocket front = OpenSocket(listenPort);
  // The target sees every forwarded datagram come from this one socket.
  const ENetSocket back = OpenSocket(0);
  if (front == ENET_SOCKET_NULL || back == ENET_SOCKET_NULL) {
    if (front != ENET_SOCKET_NULL) enet_socket_destroy(front);
    if (back != ENET_SOCKET_NULL) enet_socket_destroy(back);
    return false;
  }
  front_ = front;
  back_ = back;
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void Relay::Stop() {
  // Does nothing when no thread runs, so the destructor may call it after a failed Start.
  if (!thread_.joinable()) return;
  stop_ = true;
  thread_.join();
  enet_socket_destroy(ENetSocket(front_));
  enet_socket_destroy(ENetSocket(back_));
}

void Relay::Run() {
  const ENetSocket front = ENetSocket(front_);
  const ENetSocket back = ENetSocket(back_);
  ENetAddress target{};
  enet_address_set_host(&target, "127.0.0.1");
  target.port = static_cast<enet_uint16>(targetPort_);
  ENetAddress client{};
  bool clientKnown = false;
  std::mt19937 random(conditions_.seed);
  std::vector<Held> held;
  uint8_t buffer[4096];

  auto take = [&](ENetSocket s, bool toClient) {
    for (;;) {
      ENetAddress from{};
      ENetBuffer b{};
      b.data = buffer;
      b.dataLength = sizeof buffer;
      // Reads until the non-blocking socket has nothing left (n <= 0).
      const int n = enet_socket_receive(s, &from, &b, 1);
      if (n <= 0) return;
      if (!toClient) {
        client = from;
        clientKnown = true;
      }
      if (int(random() % 100) < conditions_.lossPercent) {
        ++dropped_;
        continue;
      }
      // A duplicated datagram is held twice, each copy with its own delay.
      const int copies = int(random() % 100) < conditions_.duplicatePercent ? 2 : 1;
      for (int c = 0; c < copies; ++c) {
        // The delay is delayMs plus 0..jitterMs.
        const int ms = conditions_.delayMs + int(random() % (conditions_.jitterMs + 1));
        held.push_back({Clock::now() + std::chrono::milliseconds(ms), toClient,
                        std::vector<uint8_t>(buffer, buffer + n)});
      }
    }
  };

  while (!stop_) {
    take(front, false);
    take(back, true);
    const Clock::time_point now = Clock::now();
    // Every due datagram is sent in one pass. Erasing keeps the others in their order.
    for (size_t i = 0; i < held.size();) {
      if (held[i].due > now) {
        ++i;
        continue;
      }
      ENetBuffer b{};
      b.data = held[i].bytes.data();
      b.dataLength = held[i].bytes.size();
      if (held[i].toClient) {
        if (clientKnown) enet_socket_send(front, &client, &b, 1);
      } else {
        enet_socket_send(back, &target, &b, 1);
      }
      ++forwarded_;
      held.erase(held.begin() + long(i));
    }
    enet_uint32 wait = ENET_SOCKET_WAIT_RECEIVE;
    // Waits up to 1 ms and only for the front socket, so the loop also wakes about every
    // millisecond to read the back socket and send what is due.
    enet_socket_wait(front, &wait, 1);
  }
}

}  // namespace online
