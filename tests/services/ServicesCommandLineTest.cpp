// The game binary with the service stand-ins picked on the command line: it runs with each
// behaviour, writes the session's analytics to the data folder and the dump, and refuses
// behaviours it does not know.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"

namespace {
// A file that cannot be opened reads as an empty string, so a missing dump or log fails the
// content checks below, not here.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the game through the shell and returns its exit code. The process id in the file name keeps
// parallel test runs apart.
int RunBinary(const std::string& args, std::string& output) {
  const std::string out = ::testing::TempDir() + "uprush_services_out_" + std::to_string(::getpid()) + ".txt";
  // The order of redirections matters: stdout goes to the file first, then stderr joins it, so log
  // lines from both streams reach output.
  const int raw = std::system((std::string(UPRUSH_BINARY) + " " + args + " > " + out + " 2>&1").c_str());
  output = ReadText(out);
  std::filesystem::remove(out);
  // std::system gives a wait status, not an exit code; on Linux a raw 256 means exit code 1.
  return WEXITSTATUS(raw);
}

TEST(ServicesCommandLine, ParsesTheStoreBehaviourAndRefusesUnknownOnes) {
  for (const char* value : {"ok", "offline"}) {
    Options o;
    std::string error;
    EXPECT_TRUE(ParseCommandLine({"--store", value}, o, error)) << error;
    EXPECT_EQ(o.store, value);
  }
  Options o;
  std::string error;
  // Options that no argument has touched already hold the default behaviour.
  EXPECT_EQ(o.store, "ok");
  EXPECT_FALSE(ParseCommandLine({"--store", "maybe"}, o, error));
  EXPECT_EQ(error, "--store takes ok or offline");
}

TEST(ServicesCommandLine, EachBehaviourRunsAndTheSessionsEventsReachTheFileAndTheDump) {
  const std::string base = ::testing::TempDir() + "uprush_services_" + std::to_string(::getpid());
  for (const char* flags : {"--ads ok --store ok", "--ads slow --store offline", "--ads fail --store ok"}) {
    SCOPED_TRACE(flags);
    // Each round starts without the last one's data folder. The dump lies beside the folder, not
    // in it, so it needs its own removal at the end.
    std::filesystem::remove_all(base);
    const std::string dump = base + ".json";
    std::string output;
    ASSERT_EQ(RunBinary(std::string("--headless --seconds 2 ") + flags + " --data-dir " + base + " --dump " + dump, output), 0) << output;
    const std::string json = ReadText(dump);
    EXPECT_NE(json.find(R"("analytics":{"events":6,"recent":["D_0","ALL_PT","ALL_PC","ALL_USER_DIA","ALL_USER_GOLD","ALL_USER_REC"]})"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("ads":{"playCount":0)"), std::string::npos) << json;
    const std::string file = ReadText(base + "/analytics.jsonl");
    EXPECT_NE(file.find(R"({"event":"ALL_USER_REC","param":"USER_RECORD","value":0,"time":)"), std::string::npos) << file;
    EXPECT_EQ(output.find("uprush-android"), std::string::npos) << "unit ids are not logged in full";
  }
  std::filesystem::remove_all(base);
  std::filesystem::remove(base + ".json");
}
}  // namespace
