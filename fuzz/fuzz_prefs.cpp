// libFuzzer harness for the preference-store loader (prefs.dat), as read and with a matching CRC appended.
#include <cstddef>
#include <cstdint>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzChecks::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzChecks::Bytes bytes(data, size);
  FuzzChecks::Report(FuzzChecks::CheckPrefs(bytes));
  FuzzChecks::Report(FuzzChecks::CheckPrefs(FuzzChecks::WithCrc(bytes)));
  return 0;
}
