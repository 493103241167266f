# The browser build: the same sources as the native game, compiled with Emscripten's em++,
# plus the web backend (src/platform/web) and the page (web/). Called by `make web`.
#   make -f web/web.mk BUILD_WEB=build-web ASSETS=assets WEB_WERROR=ON
# `test-page` links the same objects and the browser test's hooks (WebTestHooks.cpp) into
# a second page in TEST_WEB, so the page `make web` ships carries none of them:
#   make -f web/web.mk test-page BUILD_WEB=build-web TEST_WEB=build-web-test
# `baseline` builds the bare page the first frame is measured against (see its rule).
# Warnings are errors with WEB_WERROR=ON, as CI builds it (`make web WERROR=ON`).
BUILD_WEB ?= build-web
TEST_WEB  ?= $(BUILD_WEB)-test
ASSETS    ?= assets
WEB_WERROR ?= OFF
OPT       ?= -O2
# Emscripten's JavaScript optimiser needs Debian's node modules.
EMXX      := NODE_PATH=/usr/share/nodejs em++

HOOKS   := src/platform/web/WebTestHooks.cpp
SOURCES := $(filter-out $(HOOKS),$(shell find src -name '*.cpp' -not -path 'src/platform/sdl/*' -not -path 'src/app/main.cpp' | sort))
OBJECTS := $(patsubst src/%.cpp,$(BUILD_WEB)/obj/%.o,$(SOURCES))
HOOKS_OBJECT := $(patsubst src/%.cpp,$(BUILD_WEB)/obj/%.o,$(HOOKS))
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

EXPORTS := _main,_uprush_web_start,_uprush_web_run_frame_now,_uprush_web_replay_file
TEST_EXPORTS := $(EXPORTS),_uprush_web_test_button,_uprush_web_test_touch,_uprush_web_test_events,_uprush_web_test_dump,_uprush_web_test_draw_sample,_uprush_web_test_draw_heavy,_uprush_web_test_play,_uprush_web_test_clip_length,_uprush_web_test_voice

LDFLAGS := $(OPT) -sMINIFY_HTML=0 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 \
           -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS \
           -lidbfs.js --js-library web/glue.js --shell-file web/shell.html \
           --preload-file $(STAGE)@/assets

BASELINE_WEB ?= $(BUILD_WEB)-baseline

.PHONY: all test-page baseline FORCE
all: $(BUILD_WEB)/index.html
test-page: $(TEST_WEB)/index.html

# Always run: the script only redoes files that changed and touches the stamp only then.
$(BUILD_WEB)/stage.stamp: FORCE
	@scripts/web-stage-assets "$(ASSETS)" "$(STAGE)" "$(FONTS)"

$(BUILD_WEB)/obj/%.o: src/%.cpp
	@mkdir -p $(dir $@)
	@echo "em++ $<"
	@$(EMXX) $(CXXFLAGS) -c $< -o $@

OFFLINE := web/sw.js web/manifest.webmanifest scripts/web-offline-files

$(BUILD_WEB)/index.html: $(OBJECTS) web/glue.js web/shell.html web/page.js $(OFFLINE) $(BUILD_WEB)/stage.stamp
	@echo "em++ -o $@"
	@$(EMXX) $(OBJECTS) -o $@ $(LDFLAGS) -sEXPORTED_FUNCTIONS=$(EXPORTS)
	cp web/page.js $(BUILD_WEB)/page.js
	scripts/web-offline-files $(BUILD_WEB) $(BUILD_WEB)/icons

# The test page packs the assets the last `make web` staged (it never stages them, so it
# cannot change the shipped page's assets) and shares its fonts.
$(TEST_WEB)/index.html: $(OBJECTS) $(HOOKS_OBJECT) web/glue.js web/shell.html web/page.js $(OFFLINE) $(BUILD_WEB)/index.data
	@mkdir -p $(TEST_WEB)
	@echo "em++ -o $@"
	@$(EMXX) $(OBJECTS) $(HOOKS_OBJECT) -o $@ $(LDFLAGS) -sEXPORTED_FUNCTIONS=$(TEST_EXPORTS)
	cp web/page.js $(TEST_WEB)/page.js
	rm -rf $(TEST_WEB)/fonts && cp -r $(FONTS) $(TEST_WEB)/fonts
	scripts/web-offline-files $(TEST_WEB) $(BUILD_WEB)/icons

-include $(OBJECTS:.o=.d) $(HOOKS_OBJECT:.o=.d)

# The bare Emscripten page the first frame is measured against (scripts/web-first-frame):
# one of our pictures, packed as the game packs it, decoded and drawn.
#   make -f web/web.mk baseline BUILD_WEB=build-web
baseline: $(BASELINE_WEB)/index.html
$(BASELINE_WEB)/index.html: bench/baseline/web/BareWebPage.cpp bench/baseline/web/shell.html $(BUILD_WEB)/stage.stamp
	@mkdir -p $(BASELINE_WEB)
	$(EMXX) $(OPT) bench/baseline/web/BareWebPage.cpp -o $@ -sENVIRONMENT=web -sMINIFY_HTML=0 \
	  --shell-file bench/baseline/web/shell.html --preload-file $(STAGE)/UISprite/Title/intro_bg.png@/intro_bg.png
