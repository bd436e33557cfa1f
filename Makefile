# Front over the CMake presets. `make test` is the one command that checks everything.
JOBS ?= $(shell nproc)
export NODE_PATH := /usr/share/nodejs

.PHONY: all deps dev release web-tests test test-dev test-web bake-check bench play clean

all: dev

deps:
	@scripts/install-deps

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

web-tests: deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

test-dev: dev
	ctest --preset dev -j $(JOBS)

bake-check: dev
	build/dev/apps/tarnwick-cli/tarnwick-cli bake --check content

test-web: web-tests
	ctest --preset web -j $(JOBS)

# Every test: native with sanitizers, the content check, then the same tests compiled to WebAssembly.
test: test-dev bake-check test-web

bench: release
	build/release/bench/tarnwick_bench

# Opens the game in a window. Without a display the game says so in one line and exits non-zero.
play: release
	@build/release/apps/tarnwick/tarnwick

clean:
	rm -rf build
