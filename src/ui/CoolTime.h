#pragma once
// Reads the run core's stored cool-downs ("FR_GOLD", "FR_DIA", "OD_Up") as time left, and
// formats a time left as a count-down ("mm:ss" or "hh:mm:ss").
#include <string>

class CoolTime {
 public:
  // Seconds until the stored end time, between 0 (none, unreadable or passed) and the
  // cool-down's own length. A clock set back since the cool-down began would leave more than
  // that: the cool-down then starts again from now, so it never lasts longer than its length.
  static double SecondsLeft(const std::string& code);
  // The length of a known cool-down (5 minutes for the free rewards, 6 hours for the free
  // upgrade); 0 for any other code.
  static double LengthOf(const std::string& code);
  // The stored end time's text (empty when none).
  static std::string EndTime(const std::string& code);
  // Forgets the cool-down (start and end).
  static void Clear(const std::string& code);
  // True when the cool-down is over (or was never started).
  static bool IsAvailable(const std::string& code);
  // Writes the count-down into `out` (keeps its storage): minutes 00-59 and seconds, or
  // hours from 00 as well; a time of an hour or more always shows its hours.
  static void Format(double seconds, bool withHours, std::string& out);
};
