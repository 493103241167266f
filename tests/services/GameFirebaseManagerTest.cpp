// Analytics with the local stand-in: the day-count event at start, play time and play count
// as parameters, one JSON line per event in analytics.jsonl kept below 1 MB, and the
// messaging token never written anywhere.
#include <filesystem>

#include "services/ServicesFixture.h"

namespace {
// The helpers read the events from two places: the file on disk and the service's list of recent
// events in memory. Fb() dereferences the static instance, so a scene with the manager must have
// been loaded first.
class GameFirebaseManagerTest : public ServicesTest {
 protected:
  std::vector<std::string> FileLines() const { return ReadLines(LocalAnalyticsService::FilePath()); }
  std::vector<std::string> RecentEvents() const {
    std::vector<std::string> names;
    for (const auto& e : LocalAnalyticsService::Instance().Recent()) names.push_back(e.event);
    return names;
  }
  // Needs at least one recent event, since back() on an empty list is undefined.
  static std::string LastLine() { return LocalAnalyticsService::Instance().Recent().back().line; }
  static GameFirebaseManager& Fb() { return *GameFirebaseManager::instance; }
};

// The start date is written to D_DAY once and kept, and later starts measure from it. Only the
// first line is compared in full, time included.
TEST_F(GameFirebaseManagerTest, TheFirstStartSendsD0AndALaterStartTheWholeDaysSince) {
  LoadWithServices();
  EXPECT_EQ(PlayerPrefs::GetString("D_DAY"), "2026-12-23 10:00:00");
  ASSERT_FALSE(FileLines().empty());
  EXPECT_EQ(FileLines()[0], R"({"event":"D_0","param":"D_0","value":0,"time":"2026-12-23 10:00:00"})");

  struct Case {
    double hoursLater;
    const char* line;
  };
  // Whole days are counted, not calendar dates: 36 hours give 1, 23.9 give 0, and 24 * 9 + 1 = 217
  // give 9. A clock set back 30 hours still sends D_0; that row leaves the value unchecked.
  for (const Case c : {Case{36, R"({"event":"D_1","param":"D_1","value":1)"}, Case{23.9, R"({"event":"D_0","param":"D_0","value":0)"},
                       Case{24 * 9 + 1, R"({"event":"D_9","param":"D_9","value":9)"}, Case{-30, R"({"event":"D_0")"}}) {
    SCOPED_TRACE(c.hoursLater);
    // Dropping the engine and restarting the service stand for a new process. The recent list then
    // begins with this start's events, which is why front() is the day count.
    engine_.reset();
    LocalAnalyticsService::Restart();
    // Assigned, not added up, so each row is measured from the same first start.
    clockOffset = c.hoursLater * 3600;
    LoadMainScene();
    ASSERT_FALSE(LocalAnalyticsService::Instance().Recent().empty());
    // rfind(text, 0) == 0 means "starts with". The rest of the line holds the time, which differs
    // from row to row.
    EXPECT_EQ(LocalAnalyticsService::Instance().Recent().front().line.rfind(c.line, 0), 0u)
        << LocalAnalyticsService::Instance().Recent().front().line;
    EXPECT_EQ(PlayerPrefs::GetString("D_DAY"), "2026-12-23 10:00:00") << "kept from the first start";
  }
}

// The stored text is no date, so no number of days can be worked out and no event whose name
// begins with D_ may appear.
TEST_F(GameFirebaseManagerTest, AnUnreadableFirstStartDateSendsNoDayCount) {
  PlayerPrefs::SetString("D_DAY", "yesterday");
  LoadWithServices();
  for (const std::string& e : RecentEvents()) EXPECT_NE(e.rfind("D_", 0), 0u) << e;
}

// Two digits each for hours, minutes and seconds. 3723 seconds give 010203, while 25 hours give
// 010000 because the full day is dropped. A negative span gives zeros, not a minus sign.
TEST_F(GameFirebaseManagerTest, PlayTimeIsHoursMinutesSecondsWithTheDaysDropped) {
  LoadWithServices();
  struct Case {
    int64_t seconds;
    const char* text;
  };
  for (const Case c : {Case{0, "000000"}, Case{59, "000059"}, Case{3600 + 120 + 3, "010203"}, Case{25 * 3600, "010000"},
                       Case{23 * 3600 + 59 * 60 + 59, "235959"}, Case{-10, "000000"}}) {
    // Moves the start instead of the clock. The row with -10 puts the start ten seconds in the
    // future.
    Fb().startTime = DateTime::Now().AddSeconds(static_cast<double>(-c.seconds));
    EXPECT_EQ(Fb().GetTime(), c.text) << c.seconds;
  }
}

TEST_F(GameFirebaseManagerTest, EachEventCarriesOneParameterNamedByItsPlace) {
  LoadWithServices();
  using Place = GameFirebaseManager::EventPlace;
  // 7205 seconds ago, which reads as 020005 in the play time rows.
  Fb().startTime = DateTime::Now().AddSeconds(-(2 * 3600 + 5));
  // Two calls give the value 2 in the play count rows; the play time comes from startTime alone
  // and is not changed by them.
  Fb().IncreasePlayTime();
  Fb().IncreasePlayTime();
  struct Case {
    std::function<void()> send;
    const char* prefix;
  };
  // Times are quoted strings and counts bare numbers. The comma closing a count's prefix stops 2
  // from also matching 20. A place outside the enum gives an empty parameter, a quote in a value
  // is escaped, and an event without a value gets null.
  const Case cases[] = {
      {[] { Fb().SendEventPlayTime("MAIN_EVENT_CLICK", Place::MAIN); }, R"({"event":"MAIN_EVENT_CLICK","param":"MAIN","value":"020005")"},
      {[] { Fb().SendEventPlayTime("SHOP_ADS_GOLD_PT", Place::SHOP); }, R"({"event":"SHOP_ADS_GOLD_PT","param":"SHOP","value":"020005")"},
      {[] { Fb().SendEventPlayTime("UPG_ADS_PT", Place::UPGRADE); }, R"({"event":"UPG_ADS_PT","param":"UPG","value":"020005")"},
      {[] { Fb().SendEventPlayTime("ING_REV_DIA_PT", Place::IN_GAME); }, R"({"event":"ING_REV_DIA_PT","param":"ING","value":"020005")"},
      {[] { Fb().SendPlayCount("PKG_ADS_CLICK_PC", Place::SHOP); }, R"({"event":"PKG_ADS_CLICK_PC","param":"SHOP","value":2,)"},
      {[] { Fb().SendPlayCount("X", static_cast<Place>(9)); }, R"({"event":"X","param":"","value":2,)"},
      {[] { Fb().SendPurchasePlayCountEvent("SHOP_PURCHASE_PC", "DIA_500"); }, R"({"event":"SHOP_PURCHASE_PC","param":"DIA_500","value":2,)"},
      {[] { Fb().SendPurchasePlayTimeEvent("SHOP_PURCHASE_PT", "DIA_500"); }, R"({"event":"SHOP_PURCHASE_PT","param":"DIA_500","value":"020005")"},
      {[] { Fb().SendEventGameOverResult("ING_EARN_GOLD", "STAGE_2", 37); }, R"({"event":"ING_EARN_GOLD","param":"STAGE_2","value":37,)"},
      {[] { Fb().LogEventString("S", "P", "v\"q"); }, R"({"event":"S","param":"P","value":"v\"q")"},
      {[] { Fb().LogTutorialBegin(); }, R"({"event":"tutorial_begin","param":"","value":null,)"},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(LastLine().rfind(c.prefix, 0), 0u) << LastLine();
    // The file is read after each send, so an event has to be on disk at once and not just when
    // the game quits.
    EXPECT_EQ(FileLines().back(), LastLine());
  }
}

TEST_F(GameFirebaseManagerTest, QuittingWritesTheQuitEventsInOrder) {
  LoadWithServices();
  // Coins and diamonds get different amounts, so that swapped values would show.
  Inventory::Instance().AddCoin(120);
  Inventory::Instance().AddDia(7);
  Seconds(2);
  engine_->Quit();
  std::vector<std::string> lines = FileLines();
  // The five quit events plus at least one from the start; without this check the erase below
  // could step before the beginning.
  ASSERT_GE(lines.size(), 6u);
  lines.erase(lines.begin(), lines.end() - 5);
  const char* expected[] = {
      R"({"event":"ALL_PC","param":"ALL","value":0,)",
      R"({"event":"ALL_USER_DIA","param":"USER_DIA","value":7,)",
      R"({"event":"ALL_USER_GOLD","param":"USER_GOLD","value":120,)",
      R"({"event":"ALL_USER_REC","param":"USER_RECORD","value":0,)",
  };
  // Only hours and minutes are fixed. The two digits for seconds are left open, as they depend on
  // how long the run took.
  EXPECT_EQ(lines[0].rfind(R"({"event":"ALL_PT","param":"ALL","value":"0000)", 0), 0u) << lines[0];
  // Shifted by one because lines[0] is the play time event, checked above.
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(lines[i + 1].rfind(expected[i], 0), 0u) << lines[i + 1];
}

TEST_F(GameFirebaseManagerTest, TheMessagingTokenIsNeverWrittenAndMessagesAreLogged) {
  // Capture begins before the load, because the token arrives during the start and its message has
  // to be in the log.
  Log::StartCapture();
  LoadWithServices();
  LocalMessagingService::Instance().Receive("sender-1", "hello");
  engine_->Quit();
  const std::string log = Log::StopCapture();
  // The message itself must be there. Otherwise the search for the token below would pass simply
  // because nothing had been logged.
  EXPECT_NE(log.find("Received Registration Token: "), std::string::npos);
  EXPECT_NE(log.find("Received a new message from: sender-1"), std::string::npos);
  EXPECT_EQ(log.find("local-device-token"), std::string::npos);
  // Runs after the quit, so files written on the way out are covered too. The iterator lists the
  // folder itself and does not enter subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(FileSystem::PersistentDataPath())) {
    std::vector<uint8_t> bytes;
    FileSystem::ReadAll(entry.path().string(), bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("local-device-token"), std::string::npos) << entry.path();
  }
}

TEST_F(GameFirebaseManagerTest, TheLogFileIsRotatedBeforeItPassesOneMegabyte) {
  LoadWithServices();
  const std::string big(1000, 'x');
  // 1200 lines of more than 1000 bytes each come to over 1.2 MB, enough to force a rotation.
  for (int i = 0; i < 1200; ++i) Fb().LogEventString("BIG", "P", big);
  const std::string old = FileSystem::PersistentDataPath() + "/" + LocalAnalyticsService::kOldFileName;
  ASSERT_TRUE(std::filesystem::exists(old));
  EXPECT_LE(std::filesystem::file_size(LocalAnalyticsService::FilePath()), LocalAnalyticsService::kMaxFileBytes);
  EXPECT_LE(std::filesystem::file_size(old), LocalAnalyticsService::kMaxFileBytes);
  // The 1200 events above plus the day count from the start. Rotating the file does not reset the
  // count.
  EXPECT_EQ(LocalAnalyticsService::Instance().EventCount(), 1201);
  EXPECT_EQ(LocalAnalyticsService::Instance().Recent().size(), 64u) << "the dump keeps only the latest";
}

TEST_F(GameFirebaseManagerTest, OneManagerLivesAcrossSceneLoadsAndCountsFromTheFirstStart) {
  LoadWithServices();
  GameFirebaseManager* first = GameFirebaseManager::instance;
  const DateTime started = first->startTime;
  first->IncreasePlayTime();
  // Time passes before the reload, so a manager that took a new start time would no longer match
  // the saved one.
  Seconds(3);
  ReloadMainScene(3);
  EXPECT_EQ(GameFirebaseManager::instance, first);
  EXPECT_EQ(first->startTime, started);
  EXPECT_EQ(first->playcount, 1);
  int dayEvents = 0;
  // Adds 1 for each match, since the comparison converts to an int.
  for (const std::string& e : RecentEvents()) dayEvents += e == "D_0";
  EXPECT_EQ(dayEvents, 1) << "the copy removed itself without sending";
}
}  // namespace
