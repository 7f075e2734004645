SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)

.PHONY: build run test sanitize soak fuzz bench format sounds packages clean

build: packages
	cmake --preset release --log-level=WARNING
	cmake --build --preset release -j $(JOBS)

run: build
	build/quillaby

sanitize: build
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize -j $(JOBS)

test: sanitize
	@clang-format --dry-run --Werror $(SOURCES)
	ctest --preset release -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# A thousand games, each with a small child's bout of tapping, scribbling, back, pause, Home, Replay and the app sent
# away, after which the auto player must still win; a tenth of them under the sanitizers, and twenty in a row in one
# process, whose memory must stay flat. A faulty game leaves its replay for the driver in build/soak.
soak: sanitize
	@mkdir -p build/soak
	build/quillaby-soak --seeds 1-900 --jobs $(JOBS) --replays build/soak
	build/sanitize/quillaby-soak --seeds 901-1000 --jobs $(JOBS) --replays build/soak
	build/quillaby-soak --seeds 1-20 --in-a-row 20

# Feeds the pack reader damaged copies of the loading screen's pack for FUZZ_SECONDS, with libFuzzer and the
# sanitizers. What it finds is left in build/fuzz as crash-* files.
FUZZ_SECONDS ?= 300
fuzz: build
	@tools/install-packages tools/fuzz/packages.txt
	cmake --preset fuzz --log-level=WARNING
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/corpus build/fuzz/seeds && cp build/shell.pack build/fuzz/seeds/
	cd build/fuzz && ./quillaby-fuzz-pack -max_total_time=$(FUZZ_SECONDS) -max_len=600000 -jobs=4 -workers=4 corpus seeds

# Plays a whole game and prints how fast and light it is.
bench: build
	@tools/install-packages tools/bench/packages.txt
	build/quillaby-bench

format: packages
	@clang-format -i $(SOURCES)

# Renders every recording again from its recipe.
sounds:
	@tools/install-packages tools/sounds/packages.txt
	tools/sounds/render

packages:
	@tools/install-packages packages.txt

clean:
	rm -rf build
