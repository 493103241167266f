# The browser build: the same sources as the native game, compiled with Emscripten's em++,
# plus the web backend (src/platform/web) and the page (web/). Called by `make web`.
#   make -f web/web.mk BUILD_WEB=build-web ASSETS=assets WEB_WERROR=OFF
# Warnings are errors only with WEB_WERROR=ON: clang warns about things g++ (the CI gate) does not.
BUILD_WEB ?= build-web
ASSETS    ?= assets
WEB_WERROR ?= OFF
OPT       ?= -O2
# Emscripten's JavaScript optimiser needs Debian's node modules.
EMXX      := NODE_PATH=/usr/share/nodejs em++

SOURCES := $(shell find src -name '*.cpp' -not -path 'src/platform/sdl/*' -not -path 'src/app/main.cpp' | sort)
OBJECTS := $(patsubst src/%.cpp,$(BUILD_WEB)/obj/%.o,$(SOURCES))
STAGE   := $(BUILD_WEB)/stage
FONTS   := $(BUILD_WEB)/fonts

# Warnings as the native build has them; clang's extra unused-private-field and the notice
# that <experimental/coroutine> is old are not the game's concern here.
CXXFLAGS := -std=c++20 $(OPT) -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-private-field \
            -Wno-deprecated-experimental-coroutine -ffp-contract=off -Isrc \
            -include src/platform/web/LibcxxCompat.h -DUPRUSH_ASSET_DIR='"/assets"' -MMD -MP
ifeq ($(WEB_WERROR),ON)
CXXFLAGS += -Werror
endif

LDFLAGS := $(OPT) -sMINIFY_HTML=0 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 \
           -sEXPORTED_FUNCTIONS=_main,_uprush_web_start,_uprush_web_run_frame_now,_uprush_web_test_set_gold,_uprush_web_test_gold,_uprush_web_test_set_pref,_uprush_web_test_pref,_uprush_web_test_frame_ms,_uprush_web_test_touch,_uprush_web_test_events,_uprush_web_test_draw_sample,_uprush_web_test_play,_uprush_web_test_clip_length,_uprush_web_test_voice,_uprush_web_test_draw_heavy,_uprush_web_test_shows_text,_uprush_web_test_dump \
           -sEXPORTED_RUNTIME_METHODS=ccall,cwrap \
           -lidbfs.js --js-library web/glue.js --shell-file web/shell.html \
           --preload-file $(STAGE)@/assets

.PHONY: all FORCE
all: $(BUILD_WEB)/index.html

# Always run: the script only redoes files that changed and touches the stamp only then.
$(BUILD_WEB)/stage.stamp: FORCE
	@scripts/web-stage-assets "$(ASSETS)" "$(STAGE)" "$(FONTS)"

$(BUILD_WEB)/obj/%.o: src/%.cpp
	@mkdir -p $(dir $@)
	@echo "em++ $<"
	@$(EMXX) $(CXXFLAGS) -c $< -o $@

$(BUILD_WEB)/index.html: $(OBJECTS) web/glue.js web/shell.html web/page.js $(BUILD_WEB)/stage.stamp
	@echo "em++ -o $@"
	@$(EMXX) $(OBJECTS) -o $@ $(LDFLAGS)
	cp web/page.js $(BUILD_WEB)/page.js

-include $(OBJECTS:.o=.d)
