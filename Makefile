# Thin wrapper over CMake and CTest. Each target sets up a fresh machine by
# itself: packages, configure, build.
BUILD       ?= build
DEBUG_BUILD ?= build-debug
FUZZ_BUILD  ?= build-fuzz
COVERAGE_BUILD ?= build-coverage
JOBS        ?= $(shell nproc)
WERROR      := $(if $(CI),ON,OFF)

.PHONY: all setup configure build build-debug run dialog test test-release test-debug fuzz valgrind coverage bench format clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVO_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-debug: setup
	cmake -S . -B $(DEBUG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVO_SANITIZE=ON -DKVO_WERROR=$(WERROR)
	cmake --build $(DEBUG_BUILD) -j $(JOBS)

# Only what the main job runs: the program and the print-list page; the
# tests and benchmarks are built by `make test` and `make bench`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target kald_127 oliview
	@bash scripts/run-sample.sh $(BUILD)

# The main dialog on the sample position in the window (needs a display).
dialog: configure
	cmake --build $(BUILD) -j $(JOBS) --target kald_127 kvo_window Tirolex
	@bash scripts/run-dialog.sh $(BUILD)

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-debug: build-debug
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	ctest --test-dir $(DEBUG_BUILD) --output-on-failure -j $(JOBS)

# Every reader of outside input under libFuzzer for a bounded time (clang).
fuzz: setup
	@bash scripts/run-fuzz.sh $(FUZZ_BUILD)

# The end-to-end refresh run under valgrind's memcheck (skipped without valgrind).
valgrind: build
	@bash scripts/valgrind-refresh.sh $(BUILD)

# Line coverage per source folder from the test suite (gcc's --coverage, gcovr).
coverage: setup
	cmake -S . -B $(COVERAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVO_WERROR=$(WERROR) \
	      -DCMAKE_C_FLAGS=--coverage -DCMAKE_CXX_FLAGS=--coverage \
	      -DCMAKE_EXE_LINKER_FLAGS=--coverage -DCMAKE_SHARED_LINKER_FLAGS=--coverage
	cmake --build $(COVERAGE_BUILD) -j $(JOBS)
	@bash scripts/coverage.sh $(COVERAGE_BUILD) $(JOBS)

test: test-release test-debug
	$(MAKE) fuzz valgrind

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(DEBUG_BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD)
