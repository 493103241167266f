// Saves must survive the game being killed mid-save, a full disk and a read-only data
// folder: what was saved before stays whole and loadable, and nothing half-written is
// ever read back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../engine/DataDirFixture.h"
#include "menus/MenuSceneFixture.h"
#include "ui/ResultPanel.h"

namespace {
constexpr int kKills = 200;
constexpr int kMaxKillDelayMicros = 8000;  // a few save loops of three files each
constexpr rlim_t kFullDiskBytes = 64;      // below every save file's size: each write stops part-way
constexpr uid_t kNobody = 65534;
const char* const kCounterKey = "saveCounter";

// What the three stores hold of the counter the save loop writes into each.
struct Counters {
  int gold = 0;
  int distance = 0;
  int prefs = 0;
};

// The game's save sequence with one counter value written into all three stores.
bool SaveCounter(int value) {
  Inventory::Instance().SetCoin(value);
  GameRecordManager::Instance().SaveRecordForStageDistance(0, static_cast<float>(value));
  PlayerPrefs::SetInt(kCounterKey, value);
  const bool inventory = Inventory::Instance().SaveInventory();
  const bool records = GameRecordManager::Instance().SaveRecord();
  const bool prefs = PlayerPrefs::Save();
  return inventory && records && prefs;
}

// Child side of the kill test: saves increasing values for ever and reports each value
// once all three files hold it. Only SIGKILL ends it.
[[noreturn]] void SaveLoop(int reportFd, int from) {
  for (int value = from + 1;; ++value) {
    if (!SaveCounter(value)) _exit(3);
    if (::write(reportFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(4);
  }
}

// Reads every value the child reported until the pipe closes; the last one, or -1 if none.
int LastReported(int fd, bool waitForFirst) {
  int last = -1;
  int value = 0;
  while (::read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
    last = value;
    if (waitForFirst) break;
  }
  return last;
}

// Runs `body` in a forked child; returns what it reported ("" when all was well).
std::string InChild(const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const std::string problem = body();
    const ssize_t ignored = ::write(fds[1], problem.data(), problem.size());
    (void)ignored;
    _exit(0);
  }
  ::close(fds[1]);
  std::string problem;
  char buf[256];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) problem.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    problem += " (child ended with status " + std::to_string(status) + ")";
  return problem;
}
}  // namespace

class CrashSafetyTest : public DataDirTest {
 protected:
  // A restart of the game: the data folder is set again and every store reads its file.
  Counters LoadFresh() {
    ForgetAll();
    FileSystem::SetPersistentDataPath(dir);
    return {Inventory::Instance().GetCoin(), static_cast<int>(GameRecordManager::Instance().GetStageDistance(0)),
            PlayerPrefs::GetInt(kCounterKey, -1)};
  }

  // Files a save left half-done or a load put aside; a clean folder has none.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".tmp.") != std::string::npos || name.find(".corrupt.") != std::string::npos) names.push_back(name);
    }
    return names;
  }

  std::vector<uint8_t> SaveFiles() const {
    std::vector<uint8_t> all;
    for (const char* name : {"save001.dat", "save1.dat", "prefs.dat"}) {
      const std::vector<uint8_t> bytes = ReadFile(name);
      all.insert(all.end(), bytes.begin(), bytes.end());
    }
    return all;
  }

  // Saves a known state and a few extra preferences (so that every file is over 64 bytes).
  void SaveKnownState(int value) {
    PlayerPrefs::SetString("StageData", "i-2");
    PlayerPrefs::SetString("D_DAY", "2026-12-23 09:00:00");
    PlayerPrefs::SetInt("MUSIC_KEY", 1);
    ASSERT_TRUE(SaveCounter(value));
  }

  // In the child: changes every store, tries to save twice and checks that nothing was
  // written, the new values are still in memory and each store said so once.
  static std::string SaveFailsKeepingMemory(int newValue, int expectedLogLines, const std::string& logSoFar) {
    Log::StartCapture();
    const bool first = SaveCounter(newValue);
    const bool second = SaveCounter(newValue);
    const std::string log = logSoFar + Log::StopCapture();
    std::string problem;
    if (first || second) problem += "a save reported success; ";
    if (CountLines(log) != expectedLogLines) problem += "log has " + std::to_string(CountLines(log)) + " lines: " + log;
    if (Inventory::Instance().GetCoin() != newValue || PlayerPrefs::GetInt(kCounterKey) != newValue ||
        GameRecordManager::Instance().GetStageDistance(0) != static_cast<float>(newValue))
      problem += "values in memory were lost; ";
    return problem;
  }
};

TEST_F(CrashSafetyTest, KilledDuringSavesLoadsOldOrNewNeverCorrupt) {
  ASSERT_TRUE(SaveCounter(0));
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicros);
  const auto start = std::chrono::steady_clock::now();
  int saves = 0;
  int cutMidWrite = 0;  // kills that left a temporary behind
  int filesApart = 0;   // kills after which the three files held different values
  for (int kill = 0; kill < kKills; ++kill) {
    const Counters before = LoadFresh();
    const int from = std::max({before.gold, before.distance, before.prefs});
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      SaveLoop(fds[1], from);
    }
    ::close(fds[1]);
    const int first = LastReported(fds[0], true);  // the loop is running
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(pid, SIGKILL);
    const int last = std::max(first, LastReported(fds[0], false));
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "save loop stopped by itself: " << status;
    ASSERT_GT(last, from) << "kill " << kill << ": no save finished";
    saves += last - from;
    cutMidWrite += !Leftovers().empty();

    const Counters after = LoadFresh();
    filesApart += after.gold != after.prefs;
    // Each file holds the last value saved in full or the one being written at the kill.
    for (int v : {after.gold, after.distance, after.prefs})
      ASSERT_TRUE(v == last || v == last + 1) << "kill " << kill << ": " << v << " after " << last;
    ASSERT_TRUE(after.gold >= after.distance && after.distance >= after.prefs)
        << "kill " << kill;  // saved in this order
    ASSERT_EQ(Leftovers(), std::vector<std::string>{}) << "kill " << kill;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("crash safety: %d kills (%d mid-write, %d between files), %d complete save rounds, %.2f s\n", kKills,
              cutMidWrite, filesApart, saves, seconds);
}

// The pid of a process that has ended.
pid_t DeadPid() {
  const pid_t pid = ::fork();
  if (pid == 0) _exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(CrashSafetyTest, StartRemovesUnfinishedSavesOfEndedProcessesOnly) {
  const std::string dead = std::to_string(DeadPid());
  const std::string live = std::to_string(::getppid());  // another running process
  const std::vector<std::string> unfinished = {"save001.dat.tmp." + dead + ".1", "prefs.dat.tmp." + dead + ".17",
                                               "save1.dat.bak.tmp." + dead + ".3"};
  const std::vector<std::string> kept = {"notes.tmp.txt", "save001.dat.tmp.12.x", "save001.dat.tmp.", "a.tmp.1.",
                                         "save001.dat.tmp." + live + ".4", "prefs.dat.tmp.1.5"};
  for (const auto& name : unfinished) WriteFile(name, {1, 2, 3});
  for (const auto& name : kept) WriteFile(name, {4});
  ASSERT_TRUE(FileSystem::SetPersistentDataPath(dir));
  for (const auto& name : unfinished) EXPECT_FALSE(FileSystem::Exists(Path(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(FileSystem::Exists(Path(name))) << name;
}

TEST_F(CrashSafetyTest, FullDiskKeepsOldFilesAndValuesInMemory) {
  SaveKnownState(500);
  const std::vector<uint8_t> old = SaveFiles();
  const std::string problem = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kFullDiskBytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
    std::string p = SaveFailsKeepingMemory(900, 3, "");
    if (SaveFiles() != old) p += "an old file changed; ";
    if (!Leftovers().empty()) p += "a temporary was left; ";
    return p;
  });
  EXPECT_EQ(problem, "");
  const Counters after = LoadFresh();
  EXPECT_EQ(after.gold, 500);
  EXPECT_EQ(after.distance, 500);
  EXPECT_EQ(after.prefs, 500);
  EXPECT_EQ(PlayerPrefs::GetString("StageData"), "i-2");
}

TEST_F(CrashSafetyTest, ReadOnlyFolderKeepsOldFilesAndValuesInMemory) {
  SaveKnownState(700);
  const std::vector<uint8_t> old = SaveFiles();
  ::chmod(dir.c_str(), 0555);
  const std::string problem = InChild([&] {
    // File modes do not bind root: the child gives up its rights first.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return std::string("SKIP");
    if (::access(Path("save001.dat").c_str(), R_OK) != 0) return std::string("SKIP");  // temp folder closed to others
    ForgetAll();
    Log::StartCapture();
    const bool writable = FileSystem::SetPersistentDataPath(dir);
    const std::string startLog = Log::StopCapture();
    std::string p;
    if (writable) p += "folder reported writable; ";
    if (Inventory::Instance().GetCoin() != 700 || PlayerPrefs::GetString("StageData") != "i-2" ||
        GameRecordManager::Instance().GetStageDistance(0) != 700.0f)
      p += "saved values did not load; ";
    p += SaveFailsKeepingMemory(701, 4, startLog);  // the folder once, then each store once
    if (SaveFiles() != old) p += "an old file changed; ";
    return p;
  });
  ::chmod(dir.c_str(), 0755);
  if (problem == "SKIP") GTEST_SKIP() << "cannot drop root rights here, or the temp folder is closed to others";
  EXPECT_EQ(problem, "");
  const Counters after = LoadFresh();
  EXPECT_EQ(after.gold, 700);
  EXPECT_EQ(after.prefs, 700);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// The same kills on the real end of a run: the results screen adds the run's distance to the
// records and its coins to the inventory, in one commit, over and over until killed. After
// every kill the two files agree on how many runs ended, and no run counts twice or half.
namespace {
constexpr int kFlowKills = 60;
constexpr int kRunCoins = 40;
constexpr float kRunMetres = 100.0f;

class CrashSafetyFlowTest : public MenuSceneTest {
 protected:
  // In the child: ends runs for ever, reporting each one once it is saved.
  [[noreturn]] void EndRunsForEver(int reportFd) {
    OpenMenus();
    ResultPanel* panel = ui->resultPanel;
    for (int run = 1;; ++run) {
      logic->earnCoin = kRunCoins;
      logic->distance = kRunMetres;
      panel->isShowedGameOverPannel = false;
      panel->ShowGameOverPannel();
      if (::write(reportFd, &run, sizeof run) != static_cast<ssize_t>(sizeof run)) _exit(4);
    }
  }

  // A restart: the folder opened again (finishing a commit cut short), the stores read.
  std::pair<int, int> RunsOnDisk(const std::string& data) {
    ForgetStores();
    FileSystem::SetPersistentDataPath(data);
    return {Inventory::Instance().GetCoin() / kRunCoins,
            static_cast<int>(GameRecordManager::Instance().GetRecordDistance() / kRunMetres)};
  }
};
}  // namespace

TEST_F(CrashSafetyFlowTest, KilledWhileRunsEndTheRecordsAndTheGoldAlwaysAgree) {
  const std::string data = FileSystem::PersistentDataPath();
  std::mt19937 rng(20261226);
  std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicros);
  int total = 0, cutInCommit = 0;
  for (int kill = 0; kill < kFlowKills; ++kill) {
    const auto [before, beforeRecords] = RunsOnDisk(data);
    ASSERT_EQ(before, beforeRecords);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      EndRunsForEver(fds[1]);
    }
    ::close(fds[1]);
    const int first = LastReported(fds[0], true);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(pid, SIGKILL);
    const int last = std::max(first, LastReported(fds[0], false));
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
    cutInCommit += FileSystem::Exists(data + "/commit.journal");
    const auto [gold, records] = RunsOnDisk(data);
    ASSERT_EQ(gold, records) << "kill " << kill << ": the inventory and the records disagree";
    ASSERT_TRUE(gold == before + last || gold == before + last + 1) << "kill " << kill << ": " << gold;
    total += gold - before;
  }
  std::printf("crash safety, real run ends: %d kills (%d inside a commit), %d runs saved\n", kFlowKills, cutInCommit,
              total);
}
