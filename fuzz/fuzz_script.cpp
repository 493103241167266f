// libFuzzer harness for the --script parser.
#include <cstddef>
#include <cstdint>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzChecks::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The braces form a Bytes view of libFuzzer's buffer; CheckScript copies it to a string before
  // parsing.
  FuzzChecks::Report(FuzzChecks::CheckScript({data, size}));
  return 0;
}
