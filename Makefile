# `make run` to play, `make test` to build and run every suite (sanitizer, fuzz and plain builds).
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
# Per fuzz target in `make test`: a time bound and a run bound, whichever comes first.
FUZZ_SECONDS ?= 20
FUZZ_RUNS ?= 200000
# A fixed seed keeps the runs in `make test` repeatable; pass another to explore further.
FUZZ_SEED ?= 1
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DESCAPE_WERROR=ON

.PHONY: all deps build build-asan build-fuzz test test-plain test-asan test-fuzz run bench layering format format-check clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DESCAPE_SANITIZE=ON -DESCAPE_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR) -j $(JOBS)

# libFuzzer needs clang (16: the C++20 of the sources); this tree builds the rules and the fuzz targets only.
# The g++ trees hold the warnings to errors; clang's extra warnings do not stop this one.
build-fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-16 -DESCAPE_FUZZ=ON \
		$(CMAKE_FLAGS) -DESCAPE_WERROR=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)

layering:
	bash scripts/check-layering.sh

format:
	bash scripts/check-format.sh --fix

format-check: deps
	bash scripts/check-format.sh

test-plain: build layering format-check
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

# Up to $(JOBS) fuzz targets at a time, each one process, from its fixed corpus: scripts/run-fuzz-targets.sh.
test-fuzz: build-fuzz
	bash scripts/run-fuzz-targets.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_RUNS) $(FUZZ_SEED) $(JOBS)

# The plain run goes last so that the output ends with its CTest summary.
test: test-asan test-fuzz test-plain

run: build
	./$(BUILD_DIR)/escape

bench: build
	./$(BUILD_DIR)/escape_bench

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
