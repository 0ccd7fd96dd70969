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

# Each target starts from its fixed corpus (tests/fuzz/corpus/<target>, read only); new inputs and crash
# reproducers go under the fuzz tree. Any crash, leak or sanitizer report fails the step.
# The tap target reaches tens of thousands of coverage features, and the entropic schedule's bookkeeping over
# them would take two thirds of its time: it runs with the plain schedule.
test-fuzz: build-fuzz
	@set -e; for program in $(FUZZ_DIR)/fuzz_*; do \
	  target=$${program##*/fuzz_}; \
	  case $$target in taps) schedule=-entropic=0;; *) schedule=;; esac; \
	  mkdir -p $(FUZZ_DIR)/found/$$target; \
	  echo "fuzz: $$target for $(FUZZ_SECONDS) s"; \
	  $$program -seed=$(FUZZ_SEED) -max_total_time=$(FUZZ_SECONDS) -runs=$(FUZZ_RUNS) -timeout=10 -print_final_stats=1 $$schedule \
	    -artifact_prefix=$(FUZZ_DIR)/found/$$target- $(FUZZ_DIR)/found/$$target tests/fuzz/corpus/$$target \
	    > $(FUZZ_DIR)/found/$$target.log 2>&1 || { tail -n 60 $(FUZZ_DIR)/found/$$target.log; exit 1; }; \
	  grep -E '^stat::number_of_executed_units' $(FUZZ_DIR)/found/$$target.log; \
	done

# The plain run goes last so that the output ends with its CTest summary.
test: test-asan test-fuzz test-plain

run: build
	./$(BUILD_DIR)/escape

bench: build
	./$(BUILD_DIR)/escape_bench

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
