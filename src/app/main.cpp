// uprush: parses the command line, picks the window or the headless backend, runs.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/headless/HeadlessBackend.h"
#if defined(UPRUSH_HAVE_SDL)
#define UPRUSH_WINDOW 1
#include "platform/sdl/SdlBackend.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  std::string error;
  // Exit code 2 stands for a command line this build cannot carry out, 1 for a window that would
  // not open; otherwise RunGame's result is the exit code.
  if (!ParseCommandLine(args, options, error)) {
    std::fprintf(stderr, "uprush: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (options.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  // Asking for a catalogue file selects the headless backend even without --headless, so that it
  // works where no window can be opened.
  if (options.headless || !options.catalogueFile.empty()) {
    HeadlessBackend headless;
    return RunGame(options, headless);
  }
#ifdef UPRUSH_WINDOW
  SdlBackend sdl;
  if (!sdl.Open(options.windowWidth, options.windowHeight, error)) {
    std::fprintf(stderr, "uprush: cannot open the window: %s\n(use --headless to run without one)\n", error.c_str());
    return 1;
  }
  return RunGame(options, sdl);
#else
  std::fprintf(stderr, "uprush: this build has no window; run with --headless\n");
  return 2;
#endif
}
