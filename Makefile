# The two set-up commands: `make run` opens the game, `make test` runs every test.
# Both install what is missing first (scripts/install-deps).

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
WERROR     ?= OFF
CMAKE_ARGS ?=

.PHONY: all deps build run test test-asan soak bench bench-run fuzz fuzz-run clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DUPRUSH_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/uprush $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UBSan.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DUPRUSH_SANITIZE=ON -DUPRUSH_BENCH=OFF -DUPRUSH_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The long soak: the autopilot plays SOAK_MINUTES of game time through the three stages under
# AddressSanitizer and UBSan (the normal suites play 10).
SOAK_MINUTES ?= 60
soak: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DUPRUSH_SANITIZE=ON -DUPRUSH_BENCH=OFF -DUPRUSH_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && UPRUSH_SOAK_MINUTES=$(SOAK_MINUTES) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ./uprush_tests --gtest_filter='SoakTest.*'

bench: build
	./$(BUILD)/uprush_bench

# Every figure of docs/performance.md's whole-run section (see the script for what it runs).
bench-run: build
	scripts/bench-run $(BUILD)

# libFuzzer harnesses (clang, ASan + UBSan) for the save-file loaders and the --script parser.
fuzz: deps
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each harness for FUZZ_SECONDS on its corpus in fuzz/corpus/<name>/.
fuzz-run: fuzz
	scripts/fuzz-run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# The browser build (Emscripten) into build-web/, served on loopback by default;
# `make web-serve HOST=0.0.0.0` lets a phone on the same network open it.
BUILD_WEB ?= build-web
ASSETS    ?= assets
HOST      ?= 127.0.0.1
PORT      ?= 8080

.PHONY: web web-deps web-serve web-test web-clean

web-deps:
	@scripts/install-web-deps

# WERROR=ON (as CI builds it) makes every warning of Emscripten's clang an error too.
web: web-deps
	$(MAKE) -f web/web.mk -j $(JOBS) BUILD_WEB=$(BUILD_WEB) ASSETS=$(ASSETS) WEB_WERROR=$(WERROR)

web-serve: web
	node web/serve.mjs $(BUILD_WEB) --host $(HOST) --port $(PORT)

# The browser test on its own (it also runs inside `make test` once build-web exists): links
# the test page (the shipped objects plus the test hooks) into $(BUILD_WEB)-test first.
web-test: web
	$(MAKE) -f web/web.mk test-page BUILD_WEB=$(BUILD_WEB) TEST_WEB=$(BUILD_WEB)-test WEB_WERROR=$(WERROR)
	node tests/web/page-test.mjs $(BUILD_WEB) $(BUILD_WEB)-test
	node tests/web/replay-test.mjs $(BUILD_WEB)-test $(BUILD_WEB)

web-clean:
	rm -rf $(BUILD_WEB) $(BUILD_WEB)-test
