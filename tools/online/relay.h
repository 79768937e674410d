// A UDP relay that treats packets as a poor network would: each one is held
// for a delay (with jitter, so some overtake others), some are dropped and
// some are sent twice. One side talks to the relay's port as if it were the
// other side; tests put it between two online programs on one machine.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace online {

struct RelayConditions {
  int delayMs = 50;      // one way: 100 ms round trip
  int jitterMs = 15;     // added to each packet's delay, 0..jitterMs
  int lossPercent = 5;   // in each direction
  int duplicatePercent = 2;
  uint32_t seed = 1;
};

class Relay {
 public:
  ~Relay();
  // Listens on 127.0.0.1:listenPort and forwards to 127.0.0.1:targetPort.
  bool Start(int listenPort, int targetPort, const RelayConditions& conditions);
  void Stop();
  int Dropped() const { return dropped_; }
  int Forwarded() const { return forwarded_; }

 private:
  void Run();

  RelayConditions conditions_;
  int listenPort_ = 0, targetPort_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> dropped_{0}, forwarded_{0};
  std::thread thread_;
  intptr_t front_ = -1, back_ = -1;
};

}  // namespace online
