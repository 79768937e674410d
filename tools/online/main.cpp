// korvandelis-online: two players on two machines.
//
//   korvandelis-online host [PORT]       wait for one opponent (player 1)
//   korvandelis-online join HOST[:PORT]  connect to a host (player 2)
//
// The port is UDP, 7390 unless given. Options for tests and screenshots
// follow the address: --headless, --assets DIR, --script SEED, --frames N,
// --battle C1,C2,STAGE, --delay N, --seed S and --wait SECONDS (host),
// --screenshot N:FILE.png, --desync-at N. `korvandelis-online relay PORT TARGET_PORT`
// forwards UDP between the two with 100 ms round trip and 5 % loss.
#include <cstdio>
#include <chrono>
#include <string>
#include <thread>

#include "link.h"
#include "play.h"
#include "relay.h"

namespace {

constexpr const char* Usage = "usage: korvandelis-online host [PORT] | join HOST[:PORT]";

bool Number(const std::string& text, long min, long max, long* out) {
  if (text.empty() || text.size() > 10) return false;
  long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < min || v > max) return false;
  *out = v;
  return true;
}

bool ParseOptions(int argc, char** argv, int first, online::PlayOptions* o, std::string* error) {
  for (int i = first; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--headless") {
      o->headless = true;
      continue;
    }
    if (i + 1 >= argc) {
      *error = "missing value after " + flag;
      return false;
    }
    const std::string value = argv[++i];
    long v = 0;
    if (flag == "--assets") {
      o->assets = value;
    } else if (flag == "--script" && Number(value, 0, 0xffffffffL, &v)) {
      o->scriptSeed = v;
    } else if (flag == "--frames" && Number(value, 1, 10000000, &v)) {
      o->frames = int(v);
    } else if (flag == "--delay" && o->host && Number(value, 0, 8, &v)) {
      o->inputDelay = int(v);
    } else if (flag == "--seed" && o->host && Number(value, 0, 0xffffffffL, &v)) {
      o->seed = v;
    } else if (flag == "--wait" && o->host && Number(value, 1, 86400, &v)) {
      o->waitMs = int(v) * 1000;
    } else if (flag == "--battle") {
      long c[3];
      size_t a = value.find(','), b = a == std::string::npos ? a : value.find(',', a + 1);
      if (b == std::string::npos || !Number(value.substr(0, a), 0, 10, &c[0]) ||
          !Number(value.substr(a + 1, b - a - 1), 0, 10, &c[1]) || !Number(value.substr(b + 1), 0, 7, &c[2])) {
        *error = "--battle expects C1,C2,STAGE (characters 0..10, stage 0..7), got '" + value + "'";
        return false;
      }
      o->battle = true;
      o->character1 = int(c[0]);
      o->character2 = int(c[1]);
      o->stage = int(c[2]);
    } else if (flag == "--desync-at" && Number(value, 1, 10000000, &v)) {
      o->desyncAt = int(v);
    } else if (flag == "--screenshot") {
      const size_t colon = value.find(':');
      if (colon == std::string::npos || !Number(value.substr(0, colon), 1, 10000000, &v)) {
        *error = "--screenshot expects N:FILE.png, got '" + value + "'";
        return false;
      }
      o->screenshotFrame = int(v);
      o->screenshot = value.substr(colon + 1);
    } else {
      *error = "bad option '" + flag + " " + value + "'; " + Usage;
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  online::PlayOptions o;
  std::string error;
  const std::string mode = argc > 1 ? argv[1] : "";
  int first = 2;
  if (mode == "host") {
    o.host = true;
    o.port = online::DefaultPort;
    if (argc > 2 && argv[2][0] != '-') {
      if (!online::ParsePort(argv[2], &o.port)) {
        std::fprintf(stderr, "korvandelis-online: bad port '%s' (a number from 1 to 65535)\n", argv[2]);
        return 2;
      }
      first = 3;
    }
  } else if (mode == "relay") {
    // A test aid: a poor network between a host and a joiner on this machine.
    int listen = 0, target = 0;
    if (argc != 4 || !online::ParsePort(argv[2], &listen) || !online::ParsePort(argv[3], &target)) {
      std::fprintf(stderr, "korvandelis-online: relay expects LISTEN_PORT TARGET_PORT\n");
      return 2;
    }
    online::Relay relay;
    if (!relay.Start(listen, target, online::RelayConditions{})) {
      std::fprintf(stderr, "korvandelis-online: cannot relay on port %d\n", listen);
      return 1;
    }
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  } else if (mode == "join") {
    if (argc < 3 || argv[2][0] == '-') {
      std::fprintf(stderr, "korvandelis-online: join needs HOST[:PORT]; %s\n", Usage);
      return 2;
    }
    if (!online::ParseHostPort(argv[2], &o.hostName, &o.port, &error)) {
      std::fprintf(stderr, "korvandelis-online: %s\n", error.c_str());
      return 2;
    }
    first = 3;
  } else {
    std::fprintf(stderr, "korvandelis-online: %s\n", Usage);
    return 2;
  }
  if (!ParseOptions(argc, argv, first, &o, &error)) {
    std::fprintf(stderr, "korvandelis-online: %s\n", error.c_str());
    return 2;
  }
  return online::Play(o);
}
