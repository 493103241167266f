#pragma once
// An analytics service: a dependency check at start and events that carry at most one
// parameter, with a text or a whole-number value. Sent and forgotten.
// Operations:
//   CheckAndFixDependencies(done)   done(available) is called on the main thread
//   LogEvent(name, param, value)    one event with one parameter (text or integer)
//   LogEvent(name)                  one event without parameters
//   Installed(), Install(service)   the service in use; the local stand-in unless one is set
#include <cstdint>
#include <functional>
#include <string_view>

class AnalyticsService {
 public:
  // The service's standard event names.
  static constexpr std::string_view kEventTutorialBegin = "tutorial_begin";
  static constexpr std::string_view kEventTutorialComplete = "tutorial_complete";

  virtual ~AnalyticsService() = default;
  virtual void CheckAndFixDependencies(const std::function<void(bool available)>& done) = 0;
  virtual void LogEvent(std::string_view name, std::string_view param, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, std::string_view param, int64_t value) = 0;
  virtual void LogEvent(std::string_view name) = 0;

  static AnalyticsService& Installed();
  static void Install(AnalyticsService* service);
};
