// The headless driver: its command line, its input scripts, and runs that are
// the same for the same seed and script.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver.h"
#include "support/fixture_assets.h"

namespace fs = std::filesystem;

namespace {

bool Parse(std::vector<std::string> args, headless::Options* o, std::string* error) {
  std::vector<char*> argv{const_cast<char*>("korvandelis-headless")};
  for (auto& a : args) argv.push_back(a.data());
  return headless::ParseArguments(static_cast<int>(argv.size()), argv.data(), o, error);
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path TempDir(const char* name) {
  fs::path p = fs::temp_directory_path() / ("korvandelis-driver-" + std::string(name));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

}  // namespace

TEST(DriverArguments, BadArgumentsAreRefusedWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{}, "--frames"},
      {{"--frames"}, "missing value"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "5", "--seed", "x"}, "--seed"},
      {{"--frames", "5", "--colour", "red"}, "unknown option"},
      {{"--frames", "5", "--screenshot", "shot.png"}, "N:FILE"},
      {{"--frames", "5", "--dump", "0:d.json"}, "N:FILE"},
      {{"--frames", "5", "--input", "/nonexistent/script.txt"}, "cannot read"},
      {{"--frames", "5", "--battle", "1,2,3"}, "--battle"},
      {{"--frames", "5", "--battle", "11,0,0,0,0"}, "--battle"},
      {{"--frames", "5", "--battle", "0,0,8,0,0"}, "--battle"},
      {{"--frames", "5", "--battle", "0,0,0,0,3"}, "--battle"},
      {{"--frames", "5", "--battle", "0,0,0,0,0,"}, "--battle"},
      {{"--frames", "5", "--battle", "0,0,,0,0"}, "--battle"},
      // Numbers are decimal only: a leading zero, hex, a sign or a space is
      // refused rather than read as something else.
      {{"--frames", "010"}, "leading zero"},
      {{"--frames", "0x10"}, "not a decimal number"},
      {{"--frames", "+5"}, "not a decimal number"},
      {{"--frames", " 5"}, "not a decimal number"},
      {{"--frames", "5 "}, "not a decimal number"},
      {{"--frames", "100000001"}, "out of range"},
      {{"--frames", "5", "--seed", "007"}, "leading zero"},
      {{"--frames", "5", "--seed", "4294967296"}, "out of range"},
      {{"--frames", "5", "--screenshot", "020:a.png"}, "leading zero"},
      {{"--frames", "5", "--dump", "0x1:d.json"}, "not a decimal number"},
      {{"--frames", "5", "--battle", "01,0,0,0,0"}, "leading zero"},
      {{"--frames", "5", "--sp", "10:50"}, "--sp"},
      {{"--frames", "5", "--sp", "10:50,x"}, "not a decimal number"},
      {{"--frames", "5", "--sp", "10:50,1000"}, "out of range"},
      {{"--frames", "5", "--sp", "010:50,50"}, "leading zero"},
      // A directory opens like a file but is not a script.
      {{"--frames", "5", "--input", fs::temp_directory_path().string()}, "Is a directory"},
  };
  for (const Case& c : cases) {
    headless::Options o;
    std::string error;
    EXPECT_FALSE(Parse(c.args, &o, &error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

TEST(DriverArguments, GoodArguments) {
  headless::Options o;
  std::string error;
  ASSERT_TRUE(Parse({"--frames", "40", "--seed", "9", "--screenshot", "3:a.png", "--screenshot",
                     "4:b.png", "--dump", "40:s.json", "--battle", "10,7,6,2,1", "--sp", "30:9,max",
                     "--sp", "31:50/100,0"},
                    &o, &error))
      << error;
  EXPECT_EQ(o.frames, 40);
  EXPECT_EQ(o.seed, 9u);
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[1].pass, 4);
  EXPECT_EQ(o.screenshots[1].path, "b.png");
  ASSERT_EQ(o.dumps.size(), 1u);
  EXPECT_TRUE(o.battle.enabled);
  EXPECT_EQ(o.battle.character1, 10);
  EXPECT_EQ(o.battle.stageCursor, 6);
  EXPECT_EQ(o.battle.type2, 1);
  ASSERT_EQ(o.spSettings.size(), 2u);
  EXPECT_EQ(o.spSettings[0].pass, 30);
  EXPECT_EQ(o.spSettings[0].sp[0], 9);
  EXPECT_EQ(o.spSettings[0].shown[0], 9) << "the shown value is the value unless given";
  EXPECT_EQ(o.spSettings[0].sp[1], -1) << "max";
  EXPECT_EQ(o.spSettings[1].sp[0], 50);
  EXPECT_EQ(o.spSettings[1].shown[0], 100);
}

TEST(DriverInput, ScriptLinesAndValues) {
  std::vector<headless::InputChange> changes;
  std::string error;
  ASSERT_TRUE(headless::ParseInputScript(
      "# title confirm\n14 key Space\n\n20 key none   # release\n21 pad1 B3+Up\n22 pad2 0x2000\n",
      &changes, &error))
      << error;
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].pass, 14);
  EXPECT_EQ(changes[0].device, 0);
  EXPECT_EQ(changes[0].bits, 0x2000);
  EXPECT_EQ(changes[1].bits, 0);
  EXPECT_EQ(changes[2].device, 1);
  EXPECT_EQ(changes[2].bits, 0x40 | 0x8);
  EXPECT_EQ(changes[3].device, 2);
  EXPECT_EQ(changes[3].bits, 0x2000);

  const char* bad[] = {"x key Space", "3 mouse Space", "3 key Enter", "3 pad1 Space",
                       "3 key", "3 key Z extra", "3 key 0x10000", "3 key 0x", "3 key 0x-1",
                       "3 key 0x1g", "020 key Space", "0x10 key Space", "-3 key Space",
                       "0 key Space"};
  for (const char* line : bad) {
    changes.clear();
    EXPECT_FALSE(headless::ParseInputScript(line, &changes, &error)) << line;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
  // A pass written with a leading zero says why it is refused.
  EXPECT_FALSE(headless::ParseInputScript("020 key Space", &changes, &error));
  EXPECT_NE(error.find("leading zero"), std::string::npos) << error;
}

// A run that cannot write a file it was asked for says so on one line and
// ends with a non-zero status.
TEST(DriverRun, FilesThatCannotBeWrittenGiveAMessageAndAFailingStatus) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {"screenshot on a full disk", {"--screenshot", "3:/dev/full"}, "screenshot '/dev/full'"},
      {"screenshot in a missing folder", {"--screenshot", "3:/no/such/folder/a.png"}, "screenshot"},
      {"sound log on a full disk", {"--sound-log", "/dev/full"}, "sound log '/dev/full'"},
      {"sound log in a missing folder", {"--sound-log", "/no/such/folder/s.log"}, "sound log"},
      {"dump on a full disk", {"--dump", "3:/dev/full"}, "dump '/dev/full'"},
      {"hash log on a full disk", {"--hash-log", "/dev/full"}, "hash log '/dev/full'"},
      {"hash log in a missing folder", {"--hash-log", "/no/such/folder/h.log"}, "hash log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"--frames", "30", "--assets", fixture::FullAssetRoot(), "--input",
                                     (TempDir("full") / "script.txt").string()};
    std::ofstream(args.back()) << "14 key Space\n15 key none\n";  // a decision sound to log
    args.insert(args.end(), c.args.begin(), c.args.end());
    headless::Options o;
    std::string error;
    ASSERT_TRUE(Parse(args, &o, &error)) << error;
    testing::internal::CaptureStderr();
    const int status = headless::Run(o);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one line: " << message;
  }
}

// The script is applied by pass whatever the order of its lines; of two
// lines for the same pass and device the later one is what stays held, while
// a press between them is still seen as a tap.
TEST(DriverRun, ScriptLinesApplyByPassInAnyOrder) {
  const fs::path dir = TempDir("order");
  struct Case {
    const char* script;
    int confirmPass;  // the pass whose read takes the title's confirm, or 0
  } cases[] = {
      {"15 key none\n14 key Space\n", 14},
      {"14 key Space\n15 key none\n", 14},
      {"16 key Space\n14 key none\n17 key none\n", 16},
      {"14 key none\n20 key none\n18 key Space\n19 key none\n", 18},
      {"14 key Space\n14 key none\n", 14},  // a tap within one pass
      // The title still fades in at pass 13 and takes no input: that tap is
      // not kept for later; the press at 14 is.
      {"13 key Space\n13 key none\n14 key Space\n", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::ofstream(dir / "script.txt") << c.script;
    headless::Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--frames", "30", "--assets", fixture::FullAssetRoot(), "--input",
                       (dir / "script.txt").string(), "--sound-log", (dir / "sounds.log").string()},
                      &o, &error))
        << error;
    ASSERT_EQ(headless::Run(o), 0);
    const std::string log = ReadFile(dir / "sounds.log");
    // The pass of the first decision sound.
    std::stringstream lines(log);
    std::string line;
    int pass = 0;
    while (pass == 0 && std::getline(lines, line)) {
      if (line.find("決定.wav") != std::string::npos) pass = std::stoi(line);
    }
    EXPECT_EQ(pass, c.confirmPass) << log;
  }
}

TEST(DriverRun, SameSeedAndScriptGiveTheSameDumpAndAScreenshot) {
  const fs::path dir = TempDir("run");
  std::ofstream(dir / "script.txt") << "14 key Space\n15 key none\n";
  std::string dumps[2];
  for (int run = 0; run < 2; ++run) {
    headless::Options o;
    std::string error;
    const std::string dump = (dir / ("dump" + std::to_string(run) + ".json")).string();
    const std::string shot = (dir / "title.png").string();
    ASSERT_TRUE(Parse({"--frames", "30", "--seed", "5", "--assets", fixture::FullAssetRoot(),
                       "--input", (dir / "script.txt").string(), "--dump", "30:" + dump,
                       "--screenshot", "13:" + shot, "--sound-log",
                       (dir / "sounds.log").string()},
                      &o, &error))
        << error;
    ASSERT_EQ(headless::Run(o), 0);
    dumps[run] = ReadFile(dump);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << "no screenshot";
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 480);
    SDL_FreeSurface(s);
  }
  EXPECT_FALSE(dumps[0].empty());
  // Compared whole but not printed: a dump is thousands of fields.
  EXPECT_TRUE(dumps[0] == dumps[1]) << "two runs with the same seed and script differ";
  EXPECT_NE(dumps[0].find("\"CurrentScene\":2"), std::string::npos)
      << "the title confirm at pass 14 leads to the selection screen by pass 30";
  const std::string log = ReadFile(dir / "sounds.log");
  EXPECT_NE(log.find("14 PlaySoundMem 決定.wav"), std::string::npos) << log;
}

// The hash log names every pass with the hash of the whole state: two runs
// with the same seed and script agree line for line, and a different seed
// shows in the first pass whose state differs.
TEST(DriverRun, HashLogsOfTheSameRunAgreeAndADifferentSeedShows) {
  const fs::path dir = TempDir("hash");
  std::ofstream(dir / "script.txt") << "14 key Space\n15 key none\n";
  std::string logs[3];
  const char* seeds[3] = {"5", "5", "6"};
  for (int run = 0; run < 3; ++run) {
    headless::Options o;
    std::string error;
    const std::string log = (dir / ("hash" + std::to_string(run) + ".log")).string();
    ASSERT_TRUE(Parse({"--frames", "40", "--seed", seeds[run], "--assets", fixture::FullAssetRoot(),
                       "--battle", "3,7,6,2,2", "--hash-log", log},
                      &o, &error))
        << error;
    ASSERT_EQ(headless::Run(o), 0);
    logs[run] = ReadFile(log);
  }
  EXPECT_EQ(std::count(logs[0].begin(), logs[0].end(), '\n'), 40);
  EXPECT_EQ(logs[0].rfind("1 ", 0), 0u) << "the first line is pass 1";
  EXPECT_TRUE(logs[0] == logs[1]);
  EXPECT_FALSE(logs[0] == logs[2]) << "a different seed draws different random numbers";
}
