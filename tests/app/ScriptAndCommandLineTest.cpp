// The --script format and the command line: what parses, what is refused and how.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/ScriptPlayer.h"

namespace {
// Checks input handling at two levels. ScriptPlayer::Parse and ParseCommandLine are first called
// directly, with good input whose parsed fields are compared and bad input that must return false
// with an error text. The built program is then run through the shell, with script files written
// to the temp folder, to see how the same refusals reach a caller as exit status and printed
// message.
TEST(ScriptParse, AcceptsEveryEventKindWithComments) {
  const std::string text =
      "# a comment line\n"
      "0.5 down 540 960\n"
      "0.6 move 600 960   # trailing comment\n"
      "0.7 up\n"
      "\n"
      "1 back\n"
      "1.5 click startButton\n"
      "2 pause-app\n"
      "2.5 resume-app\n"
      "3 quit\n";
  std::vector<ScriptEvent> ev;
  std::string error;
  ASSERT_TRUE(ScriptPlayer::Parse(text, ev, error)) << error;
  // Ten lines give eight events: the comment line and the blank line produce none.
  ASSERT_EQ(ev.size(), 8u);
  EXPECT_EQ(ev[0].kind, ScriptEvent::Kind::Down);
  EXPECT_FLOAT_EQ(ev[0].x, 540);
  EXPECT_EQ(ev[0].line, 2);
  EXPECT_EQ(ev[4].kind, ScriptEvent::Kind::Click);
  EXPECT_EQ(ev[4].name, "startButton");
  EXPECT_EQ(ev[7].kind, ScriptEvent::Kind::Quit);
}

TEST(ScriptParse, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* expect;
  };
  const Case cases[] = {
      {"0 down 1 2\nabc up\n", "line 2:"},
      {"1 jump\n", "line 1: unknown event"},
      {"1 down 10\n", "line 1: down needs X and Y"},
      {"1 down 10 x\n", "line 1: down needs numbers"},
      {"1 down 2000 10\n", "line 1: X Y must lie"},
      {"1 up now\n", "line 1: up takes nothing"},
      {"# ok\n\n1 click\n", "line 3: click needs one button name"},
      {"-1 back\n", "line 1:"},
      {"nan back\n", "line 1:"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> ev;
    std::string error;
    EXPECT_FALSE(ScriptPlayer::Parse(c.text, ev, error)) << c.text;
    EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(CommandLine, ParsesEveryFlag) {
  Options o;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({"--headless", "--seed", "42", "--data-dir", "/tmp/x", "--clock", "2026-12-23 09:00:00",
                                "--script", "s.txt", "--autopilot", "--seconds", "12.5", "--frames", "100", "--dump",
                                "d.json", "--trace", "t.jsonl", "--screenshot", "1.5", "a.png", "--screenshot", "3",
                                "b.png", "--ads", "fail"},
                               o, error))
      << error;
  EXPECT_TRUE(o.headless);
  // Seed, seconds and frames are dereferenced because they are optional values.
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_FLOAT_EQ(*o.seconds, 12.5f);
  EXPECT_EQ(*o.frames, 100u);
  // --screenshot takes a time and a file and may be repeated; each use appends, so index 1 is the
  // second one given.
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[1].file, "b.png");
  EXPECT_EQ(o.ads, "fail");
}

TEST(CommandLine, RefusesBadInput) {
  // The numeric cases cover a missing value, a negative one, trailing letters after valid digits
  // (12abc) and a fraction where a whole count is needed.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"--seed"}, {"--seed", "-3"}, {"--seed", "12abc"}, {"--seconds", "soon"}, {"--seconds", "-1"},
      {"--frames", "1.5"}, {"--screenshot", "1"}, {"--ads", "maybe"}, {"--window", "10x10"}, {"--data-dir", ""}};
  for (const auto& args : cases) {
    Options o;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

// The real binary: exit statuses and messages a caller relies on.
int RunUprush(const std::string& args, std::string& output) {
  // The process id keeps test processes running at the same time from sharing this file. Calls
  // within one process reuse it, and the shell's redirect empties it each time.
  const std::string out = ::testing::TempDir() + "uprush_cli_out_" + std::to_string(::getpid()) + ".txt";
  const std::string cmd = std::string(UPRUSH_BINARY) + " " + args + " > " + out + " 2>&1";
  const int raw = std::system(cmd.c_str());
  std::ifstream in(out);
  output.assign(std::istreambuf_iterator<char>(in), {});
  // std::system returns a wait status, not the exit code itself, so the code has to be extracted
  // before it is compared.
  return WEXITSTATUS(raw);
}

std::string WriteScript(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path) << text;
  return path;
}

TEST(CommandLineBinary, ExitStatusesAndMessages) {
  const std::string data = "--data-dir " + ::testing::TempDir() + "uprush_cli_data";
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  const std::string badScript = WriteScript("bad.script", "0.5 down 1 1\n1 fly\n");
  const std::string noButton = WriteScript("nobutton.script", "0.1 click noSuchButton\n");
  // Status 2 goes with a command line or script refused up front, and 3 with a script that parses
  // but fails while playing, here on a button that does not exist. --seconds 30 bounds that run
  // should the click not end it.
  const Case cases[] = {
      {"--help", 0, "usage: uprush"},
      {"--frobnicate", 2, "unknown option '--frobnicate'"},
      {"--headless --seed x", 2, "usage: uprush"},
      {"--headless --clock yesterday " + data, 2, "--clock needs"},
      {"--headless --script " + badScript + " " + data, 2, "line 2: unknown event 'fly'"},
      {"--headless --script " + noButton + " --seconds 30 " + data, 3, "no active, interactable button named 'noSuchButton'"},
      {"--headless --frames 5 " + data, 0, ""},
  };
  for (const Case& c : cases) {
    std::string output;
    EXPECT_EQ(RunUprush(c.args, output), c.status) << c.args << "\n" << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << c.args << "\n" << output;
  }
}
}  // namespace
