// Nothing outside the game kills it or fools it into losing a save: each row runs the real
// game on a data folder prepared with one hostile condition (a file-size limit, a file it may
// not read, a second copy, another process's unfinished save, a symlinked save, a bad
// script, a clock set back, a folder name with control characters) and checks what the
// player and the files must see.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// The gift on the home screen: a commit of the inventory and the preferences.
constexpr const char* kGiftScript = "2.5 click startButton\n4 click openeventButton\n5 click OnClickEventItemGet\n";

// A file that is missing or can't be opened reads as an empty string, so a check that some text is
// absent also passes when the file was never written.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Creates the file or replaces its whole content. The stream closes on return, so the text is on
// file before the game starts.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" in "aaa"
// is found at 0 and at 1, giving 2.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct GameRun {
  int status = -1;  // exit status, or 128 + signal
  std::string output;
};

struct Row;
using Setup = std::function<void(const std::string& dir, std::string& prefix, std::string& args)>;
using Check = std::function<void(const std::string& dir, const GameRun& run)>;
// One line of the table. `setup` prepares the folder and fills in `prefix` and `args`, which both
// arrive empty; `check` runs after the game has ended, on the same folder.
struct Row {
  const char* name;
  Setup setup;
  Check check;
};

class OutsideHarmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the counter keeps the
    // rows of one process apart, since every SetUp call takes a new number.
    static std::atomic<int> counter{0};
    root_ = (fs::temp_directory_path() / ("uprush-outside-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
                .string();
    fs::remove_all(root_);
    fs::create_directories(root_ + "/data");
    WriteText(root_ + "/gift.txt", kGiftScript);
  }
  void TearDown() override {
    // The error_code overload reports a failed removal here instead of throwing, so cleaning up
    // can't fail a row.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // The game, headless, with `prefix` before it (prlimit, setpriv) and `args` after.
  GameRun Game(const std::string& prefix, const std::string& args) const {
    const std::string out = root_ + "/output.txt";
    // The game writes to a pipe and `cat` writes the file, so a file-size limit set by `prefix`
    // doesn't cut off the captured output. PIPESTATUS is a bash feature and yields the status of
    // the `timeout` side, not that of `cat`; a game that hangs for 60 seconds gives 124.
    const std::string cmd = "SDL_AUDIODRIVER=dummy timeout 60 " + prefix + " " + UPRUSH_BINARY + " --headless " + args +
                            " 2>&1 | cat > " + out + "; exit ${PIPESTATUS[0]}";
    // The whole command sits inside single quotes, so `prefix` and `args` may use double quotes
    // freely but can't hold a bare single quote.
    const int raw = std::system(("bash -c '" + cmd + "'").c_str());
    GameRun r;
    // bash turns a death by signal into an ordinary exit status, so -1 is left for the case where
    // the shell itself didn't exit normally.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.output = ReadText(out);
    return r;
  }

  std::string root_;
};

std::string Data(const std::string& dir, const std::string& name) { return dir + "/data/" + name; }

// A good inventory and preference file, as a first session leaves them.
void FirstSession(const std::string& dir) {
  // Takes the gift once with no hostile condition in place. An ASSERT that fails here leaves only
  // this function; the test loop sees the fatal failure before it starts the game under test.
  const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + UPRUSH_BINARY + " --headless --data-dir " + dir +
                          "/data --script " + dir + "/gift.txt --seconds 7 > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  ASSERT_TRUE(fs::exists(Data(dir, "save001.dat")));
}

const Row kRows[] = {
    {"a file-size limit fails the save like a full disk, once, and does not end the game",
     [](const std::string& dir, std::string& prefix, std::string& args) {
       // The inventory file is 872 bytes (see the symlink row), so a limit of 500 stops it
       // partway. Writing past the limit raises SIGXFSZ, which ends a process by default: on
       // common Linux machines that would show as 128 + 25 = 153 instead of 0.
       prefix = "prlimit --fsize=500";
       args = "--data-dir " + dir + "/data --script " + dir + "/gift.txt --seconds 7";
     },
     [](const std::string& dir, const GameRun& run) {
       EXPECT_EQ(run.status, 0) << run.output;
       EXPECT_EQ(Count(run.output, "progress could not be saved"), 1) << run.output;
       EXPECT_FALSE(fs::exists(Data(dir, "save001.dat"))) << "the gift is not half saved";
       // The gift changes both files, so the preferences must not record it when the inventory
       // could not be saved.
       EXPECT_EQ(ReadText(Data(dir, "prefs.dat")).find("OPEN_EVENT"), std::string::npos);
     }},
    {"a save the game may not read is left alone and not saved over",
     [](const std::string& dir, std::string& prefix, std::string& args) {
       FirstSession(dir);
       ::chmod(Data(dir, "save001.dat").c_str(), 0);
       ::chmod((dir + "/data").c_str(), 0777);
       // Opens up the other files so that save001.dat is the only one refused. The result is
       // ignored, so a name that doesn't exist is passed over.
       for (const char* f : {"prefs.dat", "prefs.dat.bak", "analytics.jsonl", ".lock", "save001.dat.bak"})
         ::chmod(Data(dir, f).c_str(), 0666);
       // The mode is already 0 here, so this read relies on the test's own process having the
       // privilege to bypass file modes, which setpriv needs as well to change user.
       WriteText(dir + "/before", ReadText(Data(dir, "save001.dat")));
       // Mode bits don't hold back root, so the game has to run as an unprivileged user for the
       // refusal to happen.
       prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
       args = "--data-dir " + dir + "/data --script " + dir + "/gift.txt --seconds 7";
     },
     [](const std::string& dir, const GameRun& run) {
       EXPECT_EQ(run.status, 0) << run.output;
       EXPECT_NE(run.output.find("permission denied"), std::string::npos) << run.output;
       EXPECT_EQ(ReadText(Data(dir, "save001.dat")), ReadText(dir + "/before")) << "not overwritten";
       for (const auto& e : fs::directory_iterator(dir + "/data"))
         EXPECT_EQ(e.path().filename().string().find(".corrupt."), std::string::npos) << "nothing kept aside";
     }},
    {"a second copy on the same folder runs without saving and says so",
     [](const std::string& dir, std::string& /*prefix*/, std::string& args) {
       // The lock belongs to this open descriptor, which therefore stays open after the lambda
       // returns: closing it would release the lock before the game starts. Later rows use other
       // folders and don't meet it.
       const int fd = ::open(Data(dir, ".lock").c_str(), O_RDWR | O_CREAT, 0644);  // the first copy
       ASSERT_GE(fd, 0);
       ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
       args = "--data-dir " + dir + "/data --script " + dir + "/gift.txt --seconds 7";
     },
     [](const std::string& dir, const GameRun& run) {
       EXPECT_EQ(run.status, 0) << run.output;
       EXPECT_EQ(Count(run.output, "another copy of the game is using the data folder"), 1) << run.output;
       EXPECT_FALSE(fs::exists(Data(dir, "save001.dat")));
       EXPECT_FALSE(fs::exists(Data(dir, "prefs.dat")));
     }},
    {"only unfinished saves of processes that ended are cleaned up",
     [](const std::string& dir, std::string& /*prefix*/, std::string& args) {
       // The child ends at once and waitpid reaps it, which leaves the id of a process that is
       // really gone; an unreaped child would still hold its id.
       const pid_t child = ::fork();
       if (child == 0) _exit(0);
       ::waitpid(child, nullptr, 0);
       WriteText(Data(dir, "save001.dat.tmp." + std::to_string(child) + ".1"), "dead");
       // This process waits in Game() for the whole run, so its id belongs to a live process.
       WriteText(Data(dir, "save001.dat.tmp." + std::to_string(::getpid()) + ".1"), "running");
       args = "--data-dir " + dir + "/data --seconds 1";
     },
     [](const std::string& dir, const GameRun& run) {
       EXPECT_EQ(run.status, 0) << run.output;
       int dead = 0, running = 0;
       for (const auto& e : fs::directory_iterator(dir + "/data")) {
         const std::string text = ReadText(e.path().string());
         // Matched by content and not by name, so a leftover that was merely renamed still counts.
         dead += text == "dead";
         running += text == "running";
       }
       EXPECT_EQ(dead, 0);
       EXPECT_EQ(running, 1);
     }},
    {"a symlinked save is written through to its target",
     [](const std::string& dir, std::string& /*prefix*/, std::string& args) {
       fs::create_directories(dir + "/elsewhere");
       // The link dangles at first: its folder exists but the target doesn't, so the game's save
       // has to create the file through the link.
       fs::create_symlink(dir + "/elsewhere/inventory.bin", Data(dir, "save001.dat"));
       args = "--data-dir " + dir + "/data --script " + dir + "/gift.txt --seconds 7";
     },
     [](const std::string& dir, const GameRun& run) {
       EXPECT_EQ(run.status, 0) << run.output;
       // A save that renamed a finished file over this path would replace the link itself.
       EXPECT_TRUE(fs::is_symlink(Data(dir, "save001.dat"))) << "the link stays a link";
       EXPECT_EQ(fs::file_size(dir + "/elsewhere/inventory.bin"), 872u);
     }},
    {"--script /dev/zero is refused at once",
     [](const std::string&, std::string&, std::string& args) { args = "--script /dev/zero --seconds 1"; },
     [](const std::string&, const GameRun& run) {
       // /dev/zero has no end, so a game that kept reading would be stopped by the timeout and
       // give 124, not 2.
       EXPECT_EQ(run.status, 2);
       EXPECT_NE(run.output.find("not a regular file"), std::string::npos) << run.output;
     }},
    {"--script on a folder is refused",
     [](const std::string& dir, std::string&, std::string& args) { args = "--script " + dir + " --seconds 1"; },
     [](const std::string&, const GameRun& run) {
       EXPECT_EQ(run.status, 2);
       EXPECT_NE(run.output.find("not a regular file"), std::string::npos) << run.output;
     }},
    {"--script on a pipe nobody writes is refused without waiting",
     [](const std::string& dir, std::string&, std::string& args) {
       // Opening a pipe for reading normally blocks until a writer appears, so the file's type has
       // to be found out without such an open.
       ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0644), 0);
       args = "--script " + dir + "/pipe --seconds 1";
     },
     [](const std::string&, const GameRun& run) {
       EXPECT_EQ(run.status, 2);
       EXPECT_NE(run.output.find("not a regular file"), std::string::npos) << run.output;
     }},
    {"--script over 16 MB is refused",
     [](const std::string& dir, std::string&, std::string& args) {
       {
         // The inner block closes the stream, so the file is complete before the run. Each line is
         // 1023 + 1 = 1024 bytes, and 16385 of them make 16,778,240 bytes, one line more than 16
         // MB (16,777,216).
         std::ofstream big(dir + "/big.txt");
         const std::string line(1023, '#');
         for (int i = 0; i < 16 * 1024 + 1; ++i) big << line << '\n';
       }
       args = "--script " + dir + "/big.txt --seconds 1";
     },
     [](const std::string&, const GameRun& run) {
       EXPECT_EQ(run.status, 2);
       EXPECT_NE(run.output.find("larger than 16 MB"), std::string::npos) << run.output;
     }},
    {"a clock set back a day keeps the day's quests",
     [](const std::string& dir, std::string&, std::string& args) {
       WriteText(dir + "/quests.txt", "2.5 click startButton\n4 click OnClickShowQuestboard\n");
       const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + UPRUSH_BINARY + " --headless --data-dir " + dir +
                               "/data --clock \"2026-12-24 10:00:00\" --script " + dir + "/quests.txt --seconds 6 > /dev/null 2>&1";
       ASSERT_EQ(std::system(cmd.c_str()), 0);
       // Without a stored day from this first session, the second one would have nothing to keep
       // and the row would prove nothing.
       ASSERT_NE(ReadText(Data(dir, "prefs.dat")).find("2026-12-24"), std::string::npos) << "the quests' day is stored";
       args = "--data-dir " + dir + "/data --clock \"2026-12-23 10:00:00\" --script " + dir +
              "/quests.txt --seconds 6 --dump " + dir + "/dump.json";
     },
     [](const std::string& dir, const GameRun& run) {
       EXPECT_EQ(run.status, 0) << run.output;
       EXPECT_NE(ReadText(dir + "/dump.json").find("\"QUEST_DAY\":\"2026-12-24\""), std::string::npos)
           << ReadText(dir + "/dump.json");
     }},
    {"control characters in a folder name are escaped in the warning",
     [](const std::string& dir, std::string&, std::string& args) {
       // A plain file stands where a parent folder is needed, so the data folder below it can't be
       // created and the game has to name the path in its warning.
       WriteText(dir + "/plain\x1b[2J", "a file, not a folder");
       // Each '"'"' closes the single quotes that Game() puts around the command, adds a literal
       // one and opens them again, so bash receives the path in single quotes.
       args = "--data-dir '\"'\"'" + dir + "/plain\x1b[2J/data'\"'\"' --seconds 1";
     },
     [](const std::string&, const GameRun& run) {
       EXPECT_EQ(run.status, 0) << run.output;
       // The doubled backslash looks for the four visible characters \x1B, while the next check
       // looks for the raw byte.
       EXPECT_NE(run.output.find("plain\\x1B[2J"), std::string::npos) << run.output;
       EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";
     }},
};

TEST_F(OutsideHarmTest, EachHostileConditionFromOutsideIsSurvivedAndReported) {
  int rows = 0;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // gtest has already called SetUp once for the whole test; repeating the pair gives each row an
    // empty folder with a fresh gift.txt.
    TearDown();
    SetUp();
    std::string prefix, args;
    row.setup(root_, prefix, args);
    // An ASSERT inside a setup lambda returns only from that lambda, so the failure has to be
    // caught here, or the game would run on a half-prepared folder.
    if (HasFatalFailure()) return;
    const GameRun run = Game(prefix, args);
    row.check(root_, run);
    ++rows;
  }
  std::printf("outside harm: %d rows\n", rows);
}
}  // namespace
