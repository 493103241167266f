/*
 * Turns the program's arguments into an Options value, or into one line saying what is wrong.
 * ParseCommandLine walks the list once from left to right, and its small helper pulls the value
 * that follows a flag. Number and size texts go through the strict parsers at the top, which
 * refuse leftover characters. Options is filled as the walk goes, so after a failure it holds
 * whatever came before the bad argument and should not be used.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {
// from_chars takes no leading space or plus sign, and the end test refuses leftovers, so "1.5s"
// fails. It does read "inf" and "nan", which is why the result must also be finite.
bool ParseFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// The type of `out` sets the range: for a uint32_t, "4294967296" fails as out of range and "-1"
// fails because an unsigned type takes no minus sign. Empty text fails too.
template <class T>
bool ParseInt(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. Width must be 90 to 8192 and height 160 to 8192. w and h can already be
// overwritten when this returns false.
bool ParseSize(const std::string& s, int& w, int& h) {
  const size_t x = s.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w >= 90 && h >= 160 && w <= 8192 && h <= 8192;
}
}  // namespace

const char* UsageText() {
  return "usage: uprush [options]\n"
         "  --headless              no window or sound; fixed 1/60 s frames\n"
         "  --seed N                seed the random numbers\n"
         "  --data-dir DIR          where save files and preferences live\n"
         "  --clock \"YYYY-MM-DD HH:MM:SS\"  start of a fixed clock\n"
         "  --script FILE           timed input, one event a line\n"
         "  --autopilot             the runner steers itself\n"
         "  --seconds S             stop after S seconds of game time\n"
         "  --frames N              stop after N frames\n"
         "  --dump FILE             write the final state as JSON\n"
         "  --trace FILE            write one JSON line per fixed step\n"
         "  --frame-trace FILE      write one JSON line per presented frame: frame, time, alpha\n"
         "                          and the drawn (interpolated) player and camera positions\n"
         "  --profile FILE          write frame times, start-up times and peak memory as JSON\n"
         "  --screenshot T FILE     save a PNG of the frame at time T (window only; repeatable)\n"
         "  --dump-catalogue FILE   write the game's catalogues as JSON and exit\n"
         "  --record FILE           write a replay of the session (its saves, input and frame times)\n"
         "  --replay FILE           play a recorded session back exactly (into an empty --data-dir)\n"
         "  --ads ok|slow|fail      how the advertising stand-in behaves\n"
         "  --store ok|offline      how the store stand-in behaves\n"
         "  --window WxH            window size (default 540x960)\n"
         "  --verbose               print the game's diagnostic lines\n"
         "  --help                  this text\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
  // Steps `i` onto the value, so the loop's own increment then moves past it. Whatever follows is
  // taken as the value, even if it begins with dashes.
  auto need = [&](size_t& i, const std::string& flag, std::string& value) {
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return false;
    }
    value = args[++i];
    return true;
  };
  // When a flag is repeated the later value replaces the earlier one, except for --screenshot,
  // which adds to a list.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later in the list still makes the call fail.
      out.help = true;
    } else if (a == "--autopilot") {
      out.autopilot = true;
    } else if (a == "--verbose") {
      out.verbose = true;
    } else if (a == "--seed") {
      uint32_t s = 0;
      if (!need(i, a, v)) return false;
      // The comma operator stores the message first and then returns false.
      if (!ParseInt(v, s)) return error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'", false;
      out.seed = s;
    } else if (a == "--data-dir") {
      if (!need(i, a, out.dataDir)) return false;
      // RunGame reads an empty dataDir as "use the default folder", so an empty value given on
      // purpose is refused here.
      if (out.dataDir.empty()) return error = "--data-dir needs a folder", false;
    } else if (a == "--clock") {
      if (!need(i, a, out.clock)) return false;
    } else if (a == "--script") {
      if (!need(i, a, out.scriptFile)) return false;
    } else if (a == "--seconds") {
      float s = 0;
      if (!need(i, a, v)) return false;
      // Zero is allowed. The optional keeps it apart from a missing flag: with --seconds 0 the
      // game stops after its first frame, and without the flag there is no time limit.
      if (!ParseFloat(v, s) || s < 0) return error = "--seconds needs a number of seconds, not '" + v + "'", false;
      out.seconds = s;
    } else if (a == "--frames") {
      uint64_t f = 0;
      if (!need(i, a, v)) return false;
      if (!ParseInt(v, f)) return error = "--frames needs a whole number, not '" + v + "'", false;
      out.frames = f;
    } else if (a == "--dump") {
      // File names are stored unchecked; RunGame finds out whether they can be opened.
      if (!need(i, a, out.dumpFile)) return false;
    } else if (a == "--trace") {
      if (!need(i, a, out.traceFile)) return false;
    } else if (a == "--frame-trace") {
      if (!need(i, a, out.frameTraceFile)) return false;
    } else if (a == "--profile") {
      if (!need(i, a, out.profileFile)) return false;
    } else if (a == "--record") {
      if (!need(i, a, out.recordFile)) return false;
    } else if (a == "--replay") {
      if (!need(i, a, out.replayFile)) return false;
    } else if (a == "--dump-catalogue") {
      if (!need(i, a, out.catalogueFile)) return false;
    } else if (a == "--screenshot") {
      Screenshot s;
      if (!need(i, a, v)) return false;
      // This flag takes two values, so the helper runs twice and the entry is added once both are
      // there: "--screenshot 2.5 a.png" uses up three arguments.
      if (!ParseFloat(v, s.time) || s.time < 0) return error = "--screenshot needs a time in seconds, not '" + v + "'", false;
      if (!need(i, a, s.file)) return false;
      out.screenshots.push_back(s);
    } else if (a == "--ads") {
      if (!need(i, a, out.ads)) return false;
      if (out.ads != "ok" && out.ads != "slow" && out.ads != "fail") return error = "--ads takes ok, slow or fail", false;
    } else if (a == "--store") {
      if (!need(i, a, out.store)) return false;
      if (out.store != "ok" && out.store != "offline") return error = "--store takes ok or offline", false;
    } else if (a == "--window") {
      if (!need(i, a, v)) return false;
      if (!ParseSize(v, out.windowWidth, out.windowHeight)) return error = "--window needs WxH, e.g. 540x960", false;
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  return true;
}
