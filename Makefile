# Front over the CMake presets. `make test` is the one command that checks everything.
JOBS ?= $(shell nproc)
export NODE_PATH := /usr/share/nodejs
# Where `make play-web` serves the browser build: HOST=0.0.0.0 lets a phone on the same network in.
PORT ?= 8000
HOST ?= 127.0.0.1

# How long `make fuzz` runs each fuzz target, in seconds, and how many run at once.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
# How long `make test` runs each one: long enough to replay its corpus and catch a known crash.
FUZZ_SMOKE_SECONDS ?= 5

.PHONY: all deps dev release check-build web web-tests test test-dev test-web test-fuzz fuzz fuzz-build bake-check solve-check solve-check-all bench bench-web play play-web clean

all: dev

deps:
	@scripts/install-deps

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The game for browsers only, built for players: build/web/site/ (the page, tarnwick.js, .wasm and
# .data, the manifest, icons and service worker, each precompressed).
web: deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target tarnwick-web

# Everything of the web preset: the game, and the unit tests compiled to WebAssembly.
web-tests: deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

test-dev: dev
	ctest --preset dev -j $(JOBS)

bake-check: dev
	build/dev/apps/tarnwick-cli/tarnwick-cli bake --check content

# The command-line tool alone, at -O1 without sanitizers (preset `check`, build/check): the level
# check below spends its time in content loading, frames and the solver, about ten times faster
# there than in the sanitizer build, and the tool builds in a third of the sanitizer build's time.
check-build: deps
	cmake --preset check
	cmake --build --preset check -j $(JOBS)

# Replays every hand-made level's known solution, then proves each level winnable with the solver
# and replays the line it finds, in the real gameplay scene: the loader's list (the hand-made
# levels and the first endless one) in the sanitizer build (SANITIZED_SOLVE_THROUGH), then every
# level through 200 (SOLVE_THROUGH) with the check build; `solve-check-all` takes the release build
# through level 200.
SANITIZED_SOLVE_THROUGH ?= 21
SOLVE_THROUGH ?= 200
solve-check: dev check-build
	build/dev/apps/tarnwick-cli/tarnwick-cli level solve-check --content content --through $(SANITIZED_SOLVE_THROUGH)
	build/check/apps/tarnwick-cli/tarnwick-cli level solve-check --content content --through $(SOLVE_THROUGH)

solve-check-all: release
	build/release/apps/tarnwick-cli/tarnwick-cli level solve-check --content content --through 200

# The unit tests under node and the browser tests of the game in headless Chromium.
test-web: web-tests
	ctest --preset web -j $(JOBS)

# The libFuzzer targets (clang, sanitizers): only the libraries and the targets are built.
fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS over its corpus (tests/fuzz/corpus), with its executions and
# findings; fails on any finding.
fuzz: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) scripts/run-fuzz $(FUZZ_SECONDS)

# A few seconds of each fuzz target: every input of the corpus, the crashes once found among them,
# is replayed.
test-fuzz: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) scripts/run-fuzz $(FUZZ_SMOKE_SECONDS)

# Every test: native with sanitizers, the content checks, the fuzz targets' corpora, then the
# same tests compiled to WebAssembly and the browser tests.
test: test-dev bake-check solve-check test-fuzz test-web

# The benchmarks, then the size of every file the web build serves (raw, gzip, brotli).
bench: release bench-web web
	build/release/bench/tarnwick_bench
	node bench/portable/compare.mjs build/release/bench/tarnwick_placement_portable build/bench-web/bench/tarnwick_placement_portable.js
	node scripts/web-sizes.mjs build/web/site

# The portable benchmarks (placement, endless levels, first hint) compiled to WebAssembly (at -O3,
# as the native release), for `make bench`.
bench-web: deps
	cmake --preset bench-web
	cmake --build --preset bench-web -j $(JOBS) --target tarnwick_placement_portable

# Opens the game in a window. Without a display the game says so in one line and exits non-zero.
play: release
	@build/release/apps/tarnwick/tarnwick

# Serves the browser build and prints the address to open.
play-web: web
	@node apps/web/serve.mjs build/web/site --host $(HOST) --port $(PORT)

clean:
	rm -rf build
