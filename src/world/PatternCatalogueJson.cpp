/*
 * Streams the catalogue set by set through the writer, with row1 first in each pattern, so the
 * rows come out in the reverse of screen order.
 */
#include "world/PatternCatalogueJson.h"

#include "engine/JsonWriter.h"
#include "world/MapPattern.h"

namespace {
void WritePattern(JsonWriter& w, const MyPattern& p) {
  w.BeginArray();
  for (int r = 1; r <= MyPattern::kSize; ++r) {
    w.BeginArray();
    for (int code : p.GetRow(r)) w.Int(code);
    w.EndArray();
  }
  w.EndArray();
}
}  // namespace

void WritePatternCatalogue(JsonWriter& w) {
  w.Key("patterns").BeginObject();
  for (int s = 0; s < MapPattern::kPatternSetCount; ++s) {
    // The index is cast straight to the enum, so sets must stay numbered from 0.
    const auto set = static_cast<MapPattern::PatternSet>(s);
    w.Key(MapPattern::SetName(set)).BeginArray();
    for (const MyPattern& p : MapPattern::Catalogue(set)) WritePattern(w, p);
    w.EndArray();
  }
  w.EndObject();
}
