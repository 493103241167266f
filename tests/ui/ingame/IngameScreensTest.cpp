// The in-run screens through the real main scene: HUD counters, the revive offer, the results,
// the pause panel, the back key and the milestone banner.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "run/RunSceneFixture.h"
#include "effects/DistanceOver.h"
#include "ui/IngameHud.h"
#include "ui/PausePanel.h"
#include "ui/ResultPanel.h"
#include "ui/RevivePanel.h"

namespace {
// Sets the run's numbers directly, steps frames and compares what the HUD, the revive offer, the
// pause panel and the results then show. Tests of the HUD load the scene and start a run
// themselves; tests of the results go through EndRun(), which leaves a finished run with chosen
// figures, and UntilButtons(), which steps until the results are complete. Loops over several
// cases call Fresh() after each one, so that a case does not start from the scene and savings of
// the last. Times are counted in frames, 60 to a second.
class IngameScreensTest : public RunSceneTest {
 protected:
  IngameHud& Hud() { return *ui->ingameHud; }
  RevivePanel& Revive() { return *ui->revivePanel; }
  ResultPanel& Result() { return *ui->resultPanel; }
  static bool On(const GameObject* go) { return go != nullptr && go->activeSelf(); }
  // Sends the key as an input event and runs one frame, so the game handles it through its normal
  // input path before the caller looks.
  void Back() {
    backend_->Push({InputEvent::Type::Back, 0, 0, 0});
    Frames(1);
  }
  // A run that ends now with these results (no revive offer).
  void EndRun(float distance, int kills, int coins) {
    LoadMainScene();
    StartRun();
    ui->isReviveShowed = true;
    // The state changes before the figures are written, because during play the distance is taken
    // from the runner's position and would replace the one given. No frame runs in here, so the
    // results first see the run with all three figures in place.
    logic->SetState(GameState::GameOver);
    logic->distance = distance;
    logic->killingScore = kills;
    logic->earnCoin = coins;
  }
  // Runs until the results show the buttons; the frame count it took.
  int UntilButtons() {
    int frames = 0;
    // The limit of 5000 frames, about 83 s, keeps the loop from running for ever if the buttons do
    // not come. The longest run measured here needs about 8 s.
    while (!On(Result().resultRetryBtn->gameObject()) && frames < 5000) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(IngameScreensTest, TheHudShowsDistanceKillsAndCoinsAndWritesTheDistance) {
  LoadMainScene();
  TouchNothingOnTheTrack();
  // Before the run the label has no decimal; once the run moves it is written with one, as the
  // format below expects.
  EXPECT_EQ(Hud().directionLabel->text, "0 m");
  StartRun();
  Seconds(2);
  Frames(1);
  // The distance is the runner's height in the world, so a test can choose a distance during play
  // only by moving the runner.
  EXPECT_FLOAT_EQ(logic->distance, logic->player->transform().localPosition.y);
  char want[32];
  std::snprintf(want, sizeof want, "%.1f m", static_cast<double>(logic->distance));
  EXPECT_EQ(Hud().directionLabel->text, want);
  EXPECT_FALSE(On(Hud().scoreUI)) << "no kills yet";
  logic->killingScore = 12;
  logic->earnCoin = 7;
  Frames(1);
  EXPECT_TRUE(On(Hud().scoreUI));
  EXPECT_EQ(Hud().scoreLabel->text, "12");
  EXPECT_EQ(Hud().earnCoinLabel->text, "7");
  EXPECT_TRUE(On(Hud().pauseButton->gameObject()));
}

TEST_F(IngameScreensTest, ComboLabelsTakeTheColourOfTheirBand) {
  LoadMainScene();
  StartRun();
  struct Case {
    int combo;
    Color colour;
  };
  // Each colour starts one strike below a multiple of fifty: 48 is still white and 49 is green,
  // then 99, 149, 199 and 249 bring the next ones.
  for (const Case c : {Case{1, {1, 1, 1, 1}}, Case{48, {1, 1, 1, 1}}, Case{49, {0, 1, 0, 1}}, Case{99, {0, 1, 1, 1}},
                       Case{149, {1, 0.92f, 0.016f, 1}}, Case{199, {1, 0, 1, 1}}, Case{249, {1, 0, 0, 1}}}) {
    logic->comboNumber = c.combo;
    ui->ShowComboSet();
    EXPECT_EQ(Hud().comboLabel->text, "COMBO " + std::to_string(c.combo));
    EXPECT_EQ(Hud().comboLabel->color, c.colour) << c.combo;
  }
  EXPECT_TRUE(On(Hud().comboEffect[3]));
  // Falling from 249 to 2 checks that effects lit by a high combo are switched off again, not just
  // left as they were.
  logic->comboNumber = 2;
  ui->ShowComboSet();
  for (GameObject* e : Hud().comboEffect) EXPECT_FALSE(On(e)) << "a low combo hides every effect";
}

TEST_F(IngameScreensTest, LowHealthWarnsOnceBelowAFifth) {
  LoadMainScene();
  StartRun();
  EXPECT_TRUE(Hud().lifeIcon->IsInState("full"));
  // A fifth of the full 50 is 10, so 9 is the first whole value that warns. Below, exactly 10 ends
  // the warning: the limit itself does not count as low.
  logic->hp = 9;
  Frames(2);
  EXPECT_TRUE(On(Hud().lowEffectObject));
  EXPECT_TRUE(Hud().lifeIcon->IsInState("low")) << "the heart beats";
  const Image* heart = Hud().lifeIcon->gameObject()->GetComponent<Image>();
  // Both pictures have to turn up within 40 frames. A heart stuck on either one would pass a check
  // of the animator's state but not this one.
  bool beat = false, rest = false;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    beat |= heart->sprite == Resources::LoadSprite("UISprite/Icons/heart_beat");
    rest |= heart->sprite == Resources::LoadSprite("UISprite/Icons/heart");
  }
  EXPECT_TRUE(beat && rest);
  // More than forty frames have passed with low health, so a sound played on each frame would
  // count far above one.
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_lowhp"), 1);
  logic->hp = 10;
  Frames(1);
  EXPECT_FALSE(On(Hud().lowEffectObject));
}

TEST_F(IngameScreensTest, TheReviveOfferCountsDownOnceAndTimesOutIntoGameOver) {
  LoadMainScene();
  StartRun();
  logic->hp = 0;
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Wait; }));
  std::vector<std::string> shown;
  ASSERT_TRUE(FramesUntil([&] {
    // The end is tested before the label is read, so nothing from after the offer gets into the
    // list. A text is added only when it differs from the last one, which leaves one entry for
    // each number; a count-down that started over would add a second "5".
    if (logic->gamestate == GameState::GameOver) return true;
    if (shown.empty() || shown.back() != Revive().reviveTimeLabel->text) shown.push_back(Revive().reviveTimeLabel->text);
    return false;
  }, 400));
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_FALSE(On(Revive().revivePannel));
  EXPECT_TRUE(ui->isReviveShowed);
}

TEST_F(IngameScreensTest, ADiamondReviveNeedsFiftyDiamonds) {
  // The two amounts lie on either side of the price: 49 must open the notice and keep the offer
  // waiting, 50 must pay and leave nothing.
  for (int diamonds : {49, 50}) {
    Inventory::Instance().SetDiamonds(diamonds);
    Inventory::Instance().SaveInventory();
    LoadMainScene();
    StartRun();
    logic->hp = 0;
    ASSERT_TRUE(FramesUntil([&] { return On(Revive().revivePannel); }));
    Frames(10);
    ASSERT_TRUE(GameSetup::ClickButton("OnClickReviveUseDiamond"));
    Frames(60);
    if (diamonds == 49) {
      EXPECT_TRUE(On(Revive().dialessPannel));
      EXPECT_EQ(logic->gamestate, GameState::Wait);
      // The offer was open for ten frames before the click and the notice for sixty after it, yet
      // the time is the full one: the count is held at its start while the notice is up. It falls
      // again within five frames of closing it.
      EXPECT_FLOAT_EQ(Revive().revivef, RevivePanel::REVIVE_TIME) << "the count-down waits";
      ASSERT_TRUE(GameSetup::ClickButton("OnCloseDiaLessPannel"));
      Frames(5);
      EXPECT_LT(Revive().revivef, RevivePanel::REVIVE_TIME);
    } else {
      EXPECT_NE(logic->gamestate, GameState::GameOver);
      // Drops the inventory held in memory, so that the next read comes from what was saved and
      // not from the object that made the payment.
      Inventory::ResetForTests();
      EXPECT_EQ(Inventory::Instance().GetDiamond(), 0) << "the payment is saved";
    }
    Fresh();
  }
}

TEST_F(IngameScreensTest, GameOverPaysTheCoinsAndSavesTheRecordsOnce) {
  EndRun(123.7f, 10, 7);
  Frames(5);
  Seconds(3);
  Inventory::ResetForTests();
  GameRecordManager::ResetForTests();
  EXPECT_EQ(Inventory::Instance().GetCoin(), 7);
  EXPECT_NEAR(GameRecordManager::Instance().GetRecordDistance(), 123.7f, 1e-3f);
  EXPECT_NEAR(GameRecordManager::Instance().GetStageDistance(0), 123.7f, 1e-3f);
  // Another second of results, then a second read from the saved data. Paying again while the
  // panel stays open would show here as more than 7.
  Seconds(1);
  Inventory::ResetForTests();
  EXPECT_EQ(Inventory::Instance().GetCoin(), 7) << "paid once";
}

TEST_F(IngameScreensTest, ResultsScoreWithAndWithoutTheScoreUpgrade) {
  struct Case {
    float distance;
    int kills, level;
    const char* score;
    bool skillMark;
  };
  // The score is the whole metres plus five for each kill: 123 + 10 * 5 = 173. Level 10 of the
  // upgrade doubles it to 346. The last case has a score of 0 and still expects the mark, so the
  // mark depends on the level and not on the points gained.
  for (const Case c : {Case{123.7f, 10, 0, "173", false}, Case{123.7f, 10, 10, "346", true},
                       Case{0.4f, 0, 5, "0", true}}) {
    Inventory::Instance().SetItemLevel(ItemType::UPGRADE_SCORE, c.level);
    Inventory::Instance().SaveInventory();
    EndRun(c.distance, c.kills, 0);
    UntilButtons();
    EXPECT_EQ(Result().resultScorePointLabel->text, c.score) << c.distance << " " << c.level;
    EXPECT_EQ(On(Result().resultSkillEffectObject), c.skillMark);
    char want[32];
    std::snprintf(want, sizeof want, "%.1fm", static_cast<double>(c.distance));
    EXPECT_EQ(Result().resultDirectionLabel->text, want);
    Fresh();
  }
}

// The results take what their rules add up to, and no more: a second for the reports, a
// second for each of the four rows to come in, 0.8 s before the buttons (each wait ending on
// the next fixed step), and one fixed step for each count-up step and each row's last step.
// For a run of 214.2 m, 55 kills and no coins (score 489) that is 5.8 s of waits and
// 43 + 6 + 1 + 45 count-up steps: the buttons come about 7.9 s after the run ends.
TEST_F(IngameScreensTest, TheResultsShowTheirButtonsAsSoonAsTheirWaitsAndCountUpsAllow) {
  struct Case {
    float distance;
    int kills, coins;
    int countSteps;  // distance/5.1, kills/11, coins/3 and score/11, each plus one, and three row ends
  };
  // The step counts follow from whole divisions. For 50 m, 3 kills and 2 coins the score is 65, so
  // the rows take 9 + 1, 0 + 1, 0 + 1 and 5 + 1 steps, and three row ends are added.
  for (const Case& c : {Case{214.2f, 55, 0, 43 + 6 + 1 + 45 + 3}, Case{0.4f, 0, 0, 1 + 1 + 1 + 1 + 3},
                        Case{50, 3, 2, 10 + 1 + 1 + 6 + 3}}) {
    EndRun(c.distance, c.kills, c.coins);
    const float seconds = static_cast<float>(UntilButtons()) / 60.0f;
    // One wait for the reports, four for the rows and one before the buttons. Each ends on the
    // next fixed step, which adds up to one step per wait to the total.
    constexpr int kWaits = 6;
    const float want = 1 + 4 * 1 + 0.8f + static_cast<float>(c.countSteps + kWaits) * Engine::kFixedDeltaTime;
    // The margin of 0.05 s is three frames, so a change to a wait, or a few extra fixed steps in a
    // count-up, fails the test.
    EXPECT_NEAR(seconds, want, 0.05f) << c.distance << " m";
    Fresh();
  }
}

TEST_F(IngameScreensTest, ATouchDuringTheFirstSecondShowsEveryResultAtOnce) {
  EndRun(250, 30, 40);
  Frames(5);
  Tap();
  const int frames = UntilButtons();
  // Without a touch the waits alone take 5.8 s, or 348 frames. Fewer than 70 means that the touch
  // skipped both the rows' waits and their count-ups.
  EXPECT_LT(frames, 70) << "right after the first second";
  for (GameObject* row : {Result().resultDirectionObject, Result().resultVazirKillObject,
                          Result().resultEarnCoinObject, Result().resultScoreGameObject})
    EXPECT_TRUE(On(row));
  // 250 m and 30 kills give 250 + 30 * 5 = 400: skipping the count-up still ends on the full
  // score.
  EXPECT_EQ(Result().resultScorePointLabel->text, "400");
  EXPECT_EQ(Result().resultEarnCoinLabel->text, "40");
}

TEST_F(IngameScreensTest, RetryStartsTheSameStageAndHomeGoesToTheMenus) {
  for (const char* button : {"resultRetryBtn", "resultHomeBtn"}) {
    EndRun(50, 3, 2);
    Frames(2);
    Tap();
    UntilButtons();
    Frames(2);
    ASSERT_TRUE(GameSetup::ClickButton(button));
    Frames(1);
    EXPECT_EQ(logic->gamestate, GameState::Init);
    // Both buttons block swipes at once. After the transition only the retry has to lift the
    // block, since it leads back to a run.
    EXPECT_TRUE(logic->IsBlockSwiped());
    Seconds(2.2f);
    EXPECT_FALSE(On(Result().gameoverPannel));
    if (std::string(button) == "resultRetryBtn") {
      EXPECT_FALSE(logic->IsBlockSwiped());
      EXPECT_EQ(Environment::Instance().currentView, Environment::GameScreen::Ingame);
    } else {
      EXPECT_EQ(Environment::Instance().currentView, Environment::GameScreen::MenuUI);
      EXPECT_EQ(ui->currentOpenMenu, GameUIControl::OpenMenu::Home);
    }
    Fresh();
  }
}

TEST_F(IngameScreensTest, ResumingCountsThreeTwoOneZeroAndHidesAtTwoTenths) {
  LoadMainScene();
  StartRun();
  Seconds(1);
  ASSERT_TRUE(GameSetup::ClickButton("pauseButton"));
  Frames(1);
  EXPECT_EQ(logic->gamestate, GameState::Pause);
  EXPECT_TRUE(On(ui->pausePanel->pausePannelUI));
  const float y = logic->player->transform().localPosition.y;
  Seconds(1);
  // Compared exactly: even a small drift during the pause would mean that the run still moves.
  EXPECT_EQ(logic->player->transform().localPosition.y, y) << "the run stands still";
  ASSERT_TRUE(GameSetup::ClickButton("pauseExitButton"));
  std::vector<std::string> shown;
  bool hiddenAtTwoTenths = false;
  ASSERT_TRUE(FramesUntil([&] {
    // Only texts seen while the bubble is up are kept, and repeats are dropped, so the list shows
    // the order of the numbers and not how long each one stood.
    if (On(Hud().playerspeechObject) &&
        (shown.empty() || shown.back() != Hud().speechLabel->text))
      shown.push_back(Hud().speechLabel->text);
    // This can be seen only between the bubble's end and the return to Play, so it is remembered
    // here and checked after the loop.
    if (logic->gamestate == GameState::Pause && logic->PauseExitTime() <= 0.2f && !On(Hud().playerspeechObject))
      hiddenAtTwoTenths = true;
    return logic->gamestate == GameState::Play;
  }, 400));
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_TRUE(hiddenAtTwoTenths);
  EXPECT_FALSE(On(ui->pausePanel->pausePannelUI));
}

TEST_F(IngameScreensTest, TheBackKeyAndTheAppPausePauseTheRunButNotTheResults) {
  LoadMainScene();
  StartRun();
  Back();
  EXPECT_EQ(logic->gamestate, GameState::Pause);
  Back();
  // The second key press starts the three-second count-down back to play, and 3.2 s outlasts it.
  Seconds(3.2f);
  EXPECT_EQ(logic->gamestate, GameState::Play);
  backend_->Push({InputEvent::Type::PauseApp, 0, 0, 0});
  Frames(1);
  EXPECT_EQ(logic->gamestate, GameState::Pause);
  Fresh();
  EndRun(10, 0, 0);
  Frames(3);
  Back();
  // The results are open, so the key must neither pause the game nor bring up the pause panel.
  EXPECT_EQ(logic->gamestate, GameState::GameOver);
  EXPECT_FALSE(On(ui->pausePanel->pausePannelUI));
}

TEST_F(IngameScreensTest, TheMilestoneBannerShowsAtAWholeHundred) {
  LoadMainScene();
  StartRun();
  GameObject* banner = Hud().distanceEffect->gameObject();
  // Time stands still, so the runner stays where it is put.
  Time::SetTimeScale(0);
  // With one decimal 99.96 is written as "100.0 m", but the banner must wait: it goes by the
  // distance itself and not by the rounded label. At 100.01 the hundred is really passed.
  logic->player->transform().localPosition.y = 99.96f;
  Frames(1);
  ASSERT_FLOAT_EQ(logic->distance, 99.96f);
  EXPECT_EQ(Hud().directionLabel->text, "100.0 m");
  EXPECT_FALSE(On(banner));
  logic->player->transform().localPosition.y = 100.01f;
  Frames(1);
  Time::SetTimeScale(1);
  EXPECT_TRUE(On(banner));
  EXPECT_EQ(Hud().distanceEffect->label->text, "100m 돌파!");
}
TEST_F(IngameScreensTest, TheHintHandSwingsBetweenSixtyEitherSideUntilTheRunStarts) {
  LoadMainScene();
  ASSERT_EQ(logic->gamestate, GameState::Init);
  const RectTransform* hand = Hud().cursorImage->GetComponent<RectTransform>();
  // Both extremes start at 0, the middle of the swing, and widen over two seconds. The hand has to
  // reach 60 on each side, and may pass it by less than 10 because it turns only after a step has
  // carried it over.
  float lo = 0, hi = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    lo = std::min(lo, hand->anchoredPosition.x);
    hi = std::max(hi, hand->anchoredPosition.x);
  }
  EXPECT_LE(lo, -60);
  EXPECT_GE(hi, 60);
  EXPECT_GT(lo, -70) << "it turns back once past 60";
  EXPECT_LT(hi, 70);
  StartRun();
  Frames(1);
  EXPECT_FALSE(On(Hud().cursorImage));
}
TEST_F(IngameScreensTest, LettersLightAsTheyAreCollectedAndBonusTimeSwapsTheBars) {
  LoadMainScene();
  StartRun();
  // The first and third letters are collected and must be opaque; the second is missing and stays
  // visible at 0.3. One entry in the array stands for one letter image.
  logic->bonusAlphabetArray = {1, 0, 1, 0, 0};
  Frames(1);
  EXPECT_TRUE(On(Hud().bonusParent));
  EXPECT_EQ(Hud().alphabetImage[0]->color.a, 1.0f);
  EXPECT_EQ(Hud().alphabetImage[0]->sprite, Hud().bonusImageRender[0]);
  EXPECT_EQ(Hud().alphabetImage[1]->color.a, 0.3f);
  EXPECT_EQ(Hud().alphabetImage[2]->color.a, 1.0f);
  EXPECT_TRUE(On(Hud().lifeSliderObject));
  logic->isBonusTime = true;
  logic->bonusTime = 6.5f;
  Frames(1);
  EXPECT_FALSE(On(Hud().lifeSliderObject));
  // The health step hides the letters, and the letters step after it shows them again.
  EXPECT_TRUE(On(Hud().bonusParent));
  EXPECT_TRUE(On(Hud().bonusObject));
  EXPECT_FLOAT_EQ(Hud().bonusSlider->value(), 6.5f);
  // Ending bonus time has to swap the bars back, so the change is checked in both directions.
  logic->isBonusTime = false;
  Frames(1);
  EXPECT_TRUE(On(Hud().lifeSliderObject));
  EXPECT_FALSE(On(Hud().bonusObject));
}
TEST_F(IngameScreensTest, TheComboBarAndTheFeverBarChangeTheirFill) {
  LoadMainScene();
  StartRun();
  Time::SetTimeScale(0);  // the combo timer holds still
  logic->isComboTime = true;
  struct Case {
    float time;
    const Sprite* want;
  };
  // The bar goes from blue through green and yellow to red as the time runs out. The colours
  // change somewhere between 1.0 and 0.8, between 0.7 and 0.5, and between 0.5 and 0.3.
  for (const Case c : {Case{1.5f, Hud().sliderBlue}, Case{1.0f, Hud().sliderBlue}, Case{0.8f, Hud().sliderGreen},
                       Case{0.7f, Hud().sliderGreen}, Case{0.5f, Hud().sliderYellow}, Case{0.3f, Hud().sliderRed}}) {
    logic->comboTime = c.time;
    Frames(1);
    EXPECT_EQ(Hud().comboBarImage->sprite, c.want) << c.time;
  }
  EXPECT_EQ(Hud().feverBarImage->sprite, Hud().sliderYellow);
  // The fever bar's fill follows the immunity flag, not the combo time set above.
  logic->isFeverImmune = true;
  Frames(1);
  EXPECT_EQ(Hud().feverBarImage->sprite, Hud().sliderRed);
  Time::SetTimeScale(1);
}
TEST_F(IngameScreensTest, ABackKeyDuringTheResumeCountDownDoesNotSpeedItUp) {
  LoadMainScene();
  StartRun();
  Back();
  ASSERT_EQ(logic->gamestate, GameState::Pause);
  Back();  // resume: the count-down starts
  Seconds(1);
  Back();  // still paused by the rules, but already on its way back
  // This is 2.5 s after the resume began. One count-down of 3 s has 0.5 s left and the game is
  // still paused; two running together from 1 s on would use up the remaining 2 s in one and end
  // at 2 s. The last 0.7 s brings the total to 3.2 s.
  Seconds(1.5f);
  EXPECT_EQ(logic->gamestate, GameState::Pause) << "a second count-down would have ended it by now";
  Seconds(0.7f);
  EXPECT_EQ(logic->gamestate, GameState::Play);
}
TEST_F(IngameScreensTest, TheDistanceRowCountsUpInStepsOfFivePointOneThenShowsTheExactValue) {
  EndRun(20, 0, 0);
  std::vector<std::string> shown;
  // Collects each new text until the kills row appears, which marks the end of the distance row.
  // The empty label from before the count-up is left out.
  ASSERT_TRUE(FramesUntil([&] {
    const std::string& t = Result().resultDirectionLabel->text;
    if (!t.empty() && (shown.empty() || shown.back() != t)) shown.push_back(t);
    return On(Result().resultVazirKillObject);
  }, 600));
  // Three steps of 5.1 reach 15.3; a fourth would be 20.4, past the run's 20 m, so the exact
  // distance is shown instead.
  EXPECT_EQ(shown, (std::vector<std::string>{"0.0m", "5.1m", "10.2m", "15.3m", "20.0m"}));
  UntilButtons();
  EXPECT_GT(PlayedCount("AudioAssets/SFX/sfx_beep"), 0);
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_gameover_in"), 1);
}
}  // namespace
