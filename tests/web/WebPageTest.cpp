// Runs the browser tests (tests/web/page-test.mjs, then replay-test.mjs) on the web build in build-web/, in the
// machine's Chromium. It first links the test page (build-web-test/: the same objects plus
// the test hooks) from what `make web` built. Skipped, with the reason, when Chromium, Node,
// playwright-core or the web build is missing: `make web` builds it,
// scripts/install-web-deps installs the rest.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr int kSkipStatus = 77;  // what page-test.mjs exits with when it cannot run

std::string SourceDir() {
  std::string assets = UPRUSH_ASSET_DIR;
  return assets.substr(0, assets.find_last_of('/'));
}

bool OnPath(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; returns its exit status and everything it printed.
int RunCommand(const std::string& command, std::string& output) {
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return -1;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(WebPage, LoadsTapsAndKeepsSavesAcrossReload) {
  if (!OnPath("node")) GTEST_SKIP() << "browser test: node is not installed";
  const std::string src = SourceDir();
  const std::string build = src + "/build-web";
  const std::string testPage = build + "-test";
  std::string output;
  if (OnPath("em++") && std::system(("test -f '" + build + "/index.html'").c_str()) == 0) {
    // Its own make, not a job of the `make test` that may have started this test. It brings
    // the shipped page up to date as well, with the folder named as `make web` names it, so
    // that the objects' header dependencies recorded by either build hold for both.
    const std::string link = "env -u MAKEFLAGS -u MAKELEVEL make -s -j 4 -C '" + src +
                             "' -f web/web.mk all test-page WEB_WERROR=ON BUILD_WEB=build-web TEST_WEB=build-web-test";
    ASSERT_EQ(RunCommand(link, output), 0) << output;
  }
  // The screenshots stay in the build folder here; `make web-test` writes docs/screens/.
  const std::string command =
      "node '" + src + "/tests/web/page-test.mjs' '" + build + "' '" + testPage + "' '" + build + "'";
  const int status = RunCommand(command, output);
  if (status == kSkipStatus) GTEST_SKIP() << output;
  EXPECT_EQ(status, 0) << output;
  std::fputs(output.c_str(), stdout);
  // The same test page records a session by touches and replays it (tests/web/replay-test.mjs);
  // here rather than in a test of its own, so that the page is linked once, not twice at a time.
  std::string replayOutput;
  const int replayStatus = RunCommand("node '" + src + "/tests/web/replay-test.mjs' '" + testPage + "' '" + build + "'", replayOutput);
  EXPECT_EQ(replayStatus, 0) << replayOutput;
  std::fputs(replayOutput.c_str(), stdout);
}
