/*
 * Turns an initialisation failure reason into its enumerator's name, with "Unknown" for values
 * outside the enum.
 */
#include "platform/store/StoreTypes.h"

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}
