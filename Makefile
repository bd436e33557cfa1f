# Front over the CMake presets. `make test` is the one command that checks everything.
JOBS ?= $(shell nproc)
export NODE_PATH := /usr/share/nodejs
# Where `make play-web` serves the browser build: HOST=0.0.0.0 lets a phone on the same network in.
PORT ?= 8000
HOST ?= 127.0.0.1

.PHONY: all deps dev release web web-tests test test-dev test-web bake-check solve-check bench bench-web play play-web clean

all: dev

deps:
	@scripts/install-deps

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The game for browsers only: build/web/site/ (index.html, tarnwick.js, tarnwick.wasm, tarnwick.data).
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

# Replays the known solution of every hand-made level in the real gameplay scene.
solve-check: dev
	build/dev/apps/tarnwick-cli/tarnwick-cli level solve-check --content content

# The unit tests under node and the browser tests of the game in headless Chromium.
test-web: web-tests
	ctest --preset web -j $(JOBS)

# Every test: native with sanitizers, the content checks, then the same tests compiled to
# WebAssembly and the browser tests.
test: test-dev bake-check solve-check test-web

bench: release bench-web
	build/release/bench/tarnwick_bench
	node bench/portable/compare.mjs build/release/bench/tarnwick_placement_portable build/bench-web/bench/tarnwick_placement_portable.js

# The placement benchmarks compiled to WebAssembly (at -O3, as the native release), for `make bench`.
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
