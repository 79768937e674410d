/*
 * Parses the command line and runs the headless game, exiting with status 2 on bad arguments.
 */
#include <cstdio>
#include <string>

#include "driver.h"

int main(int argc, char** argv) {
  headless::Options options;
  std::string error;
  if (!headless::ParseArguments(argc, argv, &options, &error)) {
    std::fprintf(stderr, "korvandelis-headless: %s\n", error.c_str());
    return 2;
  }
  return headless::Run(options);
}
